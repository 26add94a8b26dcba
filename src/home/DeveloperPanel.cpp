/*
 * Gives developers shortcuts into the app: starting a game, shifting its level, and running
 * prepared actions that put the app into a certain state. Games are addressed by their index in
 * catalogue(), and actions by their caption. A row of allActions holds a function, a screen to
 * open afterwards, or both, and run() carries them out in that order. Changes are stored in the
 * preferences, either directly or through the student.
 */
#include "home/DeveloperPanel.h"

#include "home/HomeKeys.h"
#include "home/HomeScreen.h"
#include "platform/Device.h"
#include "platform/Navigator.h"
#include "progress/SampleHistory.h"

namespace oskelund {
namespace {

struct Action {
    const char* caption;
    // Null for a row that just opens a screen.
    void (*run)(HomeScreen&);
    // Empty for a row that opens none. A screen named here also decides whether actions() lists
    // the row.
    QStringView thenOpen = {};
};

void deleteAllPreferences(HomeScreen& home)
{
    Preferences& preferences = home.services().preferences;
    // names() gives plain strings instead of typed keys, so the values are cleared through
    // setValue().
    for (const QString& name : preferences.names())
        preferences.setValue(name, std::nullopt);
}

void retireFirstGames(HomeScreen& home)
{
    // The selection is stored for the current student, whereas the total of solved puzzles below
    // goes straight to the preferences.
    for (int game = 0; game < 5; ++game)
        home.student().set(keys::selection(catalogue()[game]), Selection::Retired);
    home.services().preferences.set(keys::totalSolvedPuzzles, 200);
}

void makeEvaluationDue(HomeScreen& home)
{
    Preferences& preferences = home.services().preferences;
    preferences.set(keys::totalSolvedPuzzles, 100);
    preferences.set(keys::registrationDate, "11/01/2018");
    preferences.remove(keys::sessionDate);
}

void answerEvaluation(HomeScreen& home)
{
    // Makes a string of 159 characters, 157 noughts followed by "99". It is stored before run()
    // opens the checklist screen.
    home.student().set(keys::currentChecklist, QString(157, '0') + "99");
    home.student().set(keys::currentChecklistDate, shortDateString(home.services().clock.today()));
}

void resetTips(HomeScreen& home)
{
    // The fold calls remove() once for each argument, so keys of different types can go into one
    // call.
    const auto remove = [&](const auto&... key) { (home.services().preferences.remove(key), ...); };
    remove(keys::toursFinished, keys::homeTipsFinished, keys::homeTipNumber, keys::playTimesAllowed,
           keys::parentCornerTipsDone, keys::puzzleTipsClosed, keys::reportHintsShown);
}

void showFinalReminder(HomeScreen& home)
{
    home.notices().showFinalReminder();
    // Emitted here on behalf of the path, so that whatever is bound to it reads its properties
    // again.
    emit home.path()->changed();
}

// clang-format off
constexpr Action allActions[] = {
    {"Delete all preferences",   deleteAllPreferences},
    {"Retire games 0-4",         retireFirstGames},
    {"Ask for a rating",         [](HomeScreen& home) { home.services().device.requestReview(); }},
    {"Offer a new session",      [](HomeScreen& home) { home.offerNewSession(); }},
    {"Start play time",          nullptr, screenName::startPlayTime},
    {"Play-time menu",           nullptr, screenName::selectPlayTime},
    {"Finish the tour",          [](HomeScreen& home) { home.services().preferences.set(keys::toursFinished, gameCount); }},
    {"Make an evaluation due",   makeEvaluationDue},
    {"Restart the melody",       [](HomeScreen& home) { home.applyMelody(); }},
    {"Profiles",                 nullptr, screenName::profiles},
    {"Answer the evaluation",    answerEvaluation, screenName::checklist},
    {"Fill in sample history",   [](HomeScreen& home) { storeSampleHistory(home.services().preferences); }},
    {"Reset first-use tips",     resetTips},
    {"Set 100 solved puzzles",   [](HomeScreen& home) { home.services().preferences.set(keys::totalSolvedPuzzles, 100); }},
    {"News",                     [](HomeScreen& home) { home.notices().showNews(); }},
    {"Other apps",               [](HomeScreen& home) { home.gate()->open(AdultGate::Action::OtherApps); }},
    {"First evaluation notice",  [](HomeScreen& home) { home.notices().showSkippableReminder(); }},
    {"Final evaluation notice",  showFinalReminder},
    {"Restart the home screen",  nullptr, screenName::home},
};
// clang-format on

} // namespace

void DeveloperPanel::setOpen(bool open)
{
    m_open = open;
    emit openChanged();
}

QVariantList DeveloperPanel::games() const
{
    QVariantList games;
    // Same order as levels(), so that one index fits both lists and can be passed to startGame()
    // and changeLevel().
    for (const Game& game : catalogue())
        games << QVariantMap{{"name", game.name}, {"icon", gameIcon(game)}, {"maxLevel", game.maxLevel}};
    return games;
}

QList<int> DeveloperPanel::levels() const
{
    QList<int> levels;
    for (const Game& game : catalogue())
        levels << m_home.student().level(game);
    return levels;
}

void DeveloperPanel::startGame(int game)
{
    Services& services = m_home.services();
    // The visit has to be in place before the screen opens, as open() is not told which game to
    // play. The index is not checked, so it must lie within the catalogue.
    services.visit = GameVisit::begin(m_home.student(), catalogue()[game], services.scenes);
    services.navigator.open(screenName::puzzles);
}

void DeveloperPanel::changeLevel(int game, int levels)
{
    const Key<int> key = m_home.student().key(keys::level(catalogue()[game]));
    Preferences& preferences = m_home.services().preferences;
    // The argument is a difference and may be negative. A level that was never stored counts as 0,
    // and the sum is held between 0 and the game's maximum: with a maximum of 10, 9 and +5 give
    // 10, and 0 and -1 give 0.
    const int level = std::clamp(preferences.find(key).value_or(0) + levels, 0, catalogue()[game].maxLevel);
    m_home.attempt([&] { preferences.set(key, level); });
    emit levelsChanged();
}

QStringList DeveloperPanel::actions() const
{
    QStringList captions;
    for (const Action& action : allActions) {
        // Leaves out a row whose screen the navigator does not have, even if the row has a
        // function as well. Rows without a screen are always listed.
        if (action.thenOpen.isEmpty() || m_home.services().navigator.has(action.thenOpen))
            captions << action.caption;
    }
    return captions;
}

void DeveloperPanel::run(const QString& action)
{
    // The first matching caption wins, so two rows must not share one. An unknown caption does
    // nothing.
    const auto chosen =
        std::ranges::find_if(allActions, [&](const Action& each) { return action == each.caption; });
    if (chosen == std::end(allActions))
        return;
    m_home.attempt([&] {
        // The function's changes to the preferences form one transaction, and the screen is opened
        // after it, so that it starts from the finished state.
        if (chosen->run)
            m_home.services().preferences.transact([&] { chosen->run(m_home); });
        if (!chosen->thenOpen.isEmpty())
            m_home.services().navigator.open(chosen->thenOpen);
    });
    // Levels are kept in the preferences, so an action such as deleting them all changes what
    // levels() returns.
    emit levelsChanged();
}

} // namespace oskelund
