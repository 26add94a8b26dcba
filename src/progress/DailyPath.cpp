#include "progress/DailyPath.h"

#include "progress/StartSets.h"
#include "support/Random.h"

#include <algorithm>

namespace oskelund {
namespace {

constexpr int breakBeforeNewSession = 121; // minutes
constexpr int openingGame = 8;

const Key<int> storedLength{"gameSequence_nGames"};
// Play times note their activity for the device, under the key that the first student's puzzles use too.
const Key<int> playTimeActivity{keys::lastActivityMinutes.name};

Key<int> storedGame(int step)
{
    return {"gameSequence" + QString::number(step), -1};
}

// Important games come first, but leave a short path room for others.
int importantShare(int length, int important, int others)
{
    if (length <= 2)
        return std::min(important, 1);
    return others >= 3 && important >= length - 2 ? length - 2 : important;
}

std::vector<int> drawGames(const std::vector<int>& selected, int length, Random& random)
{
    std::vector<int> important, others;
    for (const int game : selected)
        (catalogue()[game].important ? important : others).push_back(game);

    const int share = importantShare(length, int(important.size()), int(others.size()));
    if (share > length || length - share > int(others.size()))
        return random.sample(selected, length);

    std::vector<int> games = random.sample(important, share);
    std::ranges::copy(random.sample(others, length - share), std::back_inserter(games));
    return games;
}

// Since the last activity, counted from the session's day.
bool tookLongBreak(const Preferences& preferences, int lastActivity, const QDateTime& now)
{
    return minutesPassedSince(preferences.get(keys::sessionDate), lastActivity, now) >= breakBeforeNewSession;
}

bool contains(const std::vector<int>& games, int game)
{
    return std::ranges::find(games, game) != games.end();
}

// The steps already played keep their games, so that each tick stays on what was played. A game that thereby
// came twice gives its later place to one that the played steps pushed out.
void keepPlayed(std::vector<int>& games, const std::vector<int>& played)
{
    const auto kept = games.begin() + std::min(played.size(), games.size());
    std::vector<int> pushedOut(games.begin(), kept);
    std::copy(played.begin(), played.begin() + (kept - games.begin()), games.begin());
    for (auto step = kept; step != games.end(); ++step) {
        if (!contains(played, *step))
            continue;
        const auto spare = std::ranges::find_if(pushedOut, [&](int game) { return !contains(games, game); });
        if (spare != pushedOut.end())
            *step = *spare;
    }
}

bool isSubset(const std::vector<int>& games, const std::vector<int>& of)
{
    return std::ranges::all_of(games, [&](int game) { return contains(of, game); });
}

} // namespace

bool needsNewSession(const Student& student, const QDateTime& now)
{
    const Preferences& preferences = student.preferences();
    const QDate began = parseShortDate(preferences.get(keys::sessionDate));
    if (!began.isValid() || began != now.date())
        return !began.isValid() || began < now.date();

    const int lastActivity =
        std::max(student.get(keys::lastActivityMinutes), preferences.get(playTimeActivity));
    return preferences.get(keys::todayPlayTimeCompleted) >= 1 &&
           tookLongBreak(preferences, lastActivity, now);
}

void notePlayTimeActivity(Preferences& preferences, const QDateTime& now)
{
    preferences.set(playTimeActivity, minutesFromMidnight(now.time()));
}

bool playTimeOutlivedSession(const Preferences& preferences, const QDateTime& now)
{
    return preferences.get(keys::sessionDate) != shortDateString(now.date()) &&
           tookLongBreak(preferences, preferences.get(playTimeActivity), now);
}

std::vector<int> chooseGames(const std::vector<int>& selected, int length, Random& random)
{
    std::vector<int> games;
    if (int(selected.size()) > length) {
        games = drawGames(selected, length, random);
        std::ranges::sort(games);
    } else {
        for (int step = 0; step < length; ++step)
            games.push_back(selected[step % selected.size()]);
    }
    if (const auto opening = std::ranges::find(games, openingGame); opening != games.end())
        std::iter_swap(opening, games.begin());
    return games;
}

DailyPath DailyPath::open(Student student, const Occasion& occasion, Random& random)
{
    DailyPath path(student);
    student.preferences().transact([&] {
        path.loadSelection();
        const int length = std::clamp(student.get(keys::gamesBeforePlay), 1, maxGamesInPath);
        const bool newSession = occasion.newSession || !student.preferences().has(storedGame(0));
        const bool reselected =
            !occasion.knownSelection.empty() && occasion.knownSelection != path.m_selection;

        path.m_new = newSession || !path.loadGames(length) ||
                     (reselected && !isSubset(path.m_selection, occasion.knownSelection));
        if (path.m_new) {
            const std::vector<int> played = newSession ? std::vector<int>() : path.playedGames();
            path.m_games = chooseGames(path.m_selection, length, random);
            keepPlayed(path.m_games, played);
            path.storeGames();
        } else if (path.replaceDropped(random)) {
            path.storeGames();
        }
        newSession ? path.beginSession(occasion.today) : path.resumeSession(occasion.today);
    });
    return path;
}

void DailyPath::loadSelection()
{
    // A start set passes over retired games once, so with all of them retired it takes a second round.
    while ((m_selection = m_student.games(Selection::Selected)).empty())
        applyStartSet(m_student, std::clamp(m_student.get(keys::startSet), StartSet::A, StartSet::D));
}

// False if the stored path is too short or damaged.
bool DailyPath::loadGames(int length)
{
    const Preferences& preferences = m_student.preferences();
    for (int step = 0; step < length; ++step)
        m_games.push_back(preferences.get(storedGame(step)));
    return preferences.get(storedLength) >= length &&
           std::ranges::all_of(m_games, [](int game) { return game >= 0 && game < gameCount; });
}

// The stored games of the steps before the current one, up to the first damaged one.
std::vector<int> DailyPath::playedGames() const
{
    const Preferences& preferences = m_student.preferences();
    std::vector<int> games;
    for (int step = 0; step < std::min(preferences.get(keys::currentGameStep), maxGamesInPath); ++step) {
        const int game = preferences.get(storedGame(step));
        if (game < 0 || game >= gameCount)
            break;
        games.push_back(game);
    }
    return games;
}

// A game that was retired or set off stays on the steps already played, and gives the steps ahead to games
// that are still selected, those not yet on the path first; the rest of the path stays as it was shown. True
// if a step changed.
bool DailyPath::replaceDropped(Random& random)
{
    const Preferences& preferences = m_student.preferences();
    if (preferences.get(keys::todayAllGamesCompleted))
        return false;
    const int played = std::clamp(preferences.get(keys::currentGameStep), 0, length());
    bool replaced = false;
    for (auto step = m_games.begin() + played; step != m_games.end(); ++step) {
        if (contains(m_selection, *step))
            continue;
        std::vector<int> spare;
        std::ranges::copy_if(m_selection, std::back_inserter(spare),
                             [&](int game) { return !contains(m_games, game); });
        *step = random.pick(spare.empty() ? m_selection : spare);
        replaced = true;
    }
    return replaced;
}

void DailyPath::storeGames()
{
    for (int step = 0; step < length(); ++step)
        m_student.preferences().set(storedGame(step), m_games[step]);
    m_student.preferences().set(storedLength, length());
}

void DailyPath::beginSession(QDate today)
{
    Preferences& preferences = m_student.preferences();
    preferences.set(keys::sessionDate, shortDateString(today));
    preferences.set(keys::currentGameStep, 0);
    preferences.set(keys::todayAllGamesCompleted, false);
    preferences.set(keys::todayPlayTimeCompleted, 0);
    m_student.set(keys::sessionLevelChange, 0);
    if (m_student.has(keys::sessionProgressScore))
        m_student.set(keys::lastProgressScore, m_student.get(keys::sessionProgressScore));
}

void DailyPath::resumeSession(QDate today)
{
    Preferences& preferences = m_student.preferences();
    // After the clock was set back the session counts as today's, so that tomorrow brings a new one.
    if (parseShortDate(preferences.get(keys::sessionDate)) > today)
        preferences.set(keys::sessionDate, shortDateString(today));

    m_step = std::max(preferences.get(keys::currentGameStep), 0);
    if (m_step >= length())
        preferences.set(keys::todayAllGamesCompleted, true);
    m_completed = preferences.get(keys::todayAllGamesCompleted);
}

bool DailyPath::canPlay(int step) const
{
    return step >= 0 && step < length() && (m_completed || step == m_step);
}

bool DailyPath::hasPlayTimeLeft() const
{
    const Preferences& preferences = m_student.preferences();
    return preferences.get(keys::todayPlayTimeCompleted) < preferences.get(keys::playTimesAllowed);
}

GameVisit DailyPath::beginStep(int step, const StoredScenes& scenes, const GameVisit* previous)
{
    // The visit takes the step as it was, so that a replay which is played out leaves the path at its end.
    GameVisit visit = GameVisit::begin(m_student, game(step), scenes, previous);
    m_student.preferences().set(keys::currentGameStep, step);
    return visit;
}

} // namespace oskelund
