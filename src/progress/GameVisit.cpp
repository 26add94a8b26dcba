/*
 * Runs one visit to a game, either ordinary or a tour, and writes its progress to the student's
 * preferences. Both factories choose a level and a scene; after that each solved puzzle goes
 * through recordSolvedPuzzle, which moves the visit on. An ordinary visit updates counters and
 * histories and may change level, while a tour walks a fixed list of levels and stores only tour
 * flags and counts.
 */
#include "progress/GameVisit.h"

#include "progress/History.h"
#include "progress/LevelRule.h"

#include <algorithm>
#include <stdexcept>

namespace oskelund {
namespace {

constexpr int firstPraisedLanguageLevel = 214;
constexpr int firstPraisedMathLevel = 68;

} // namespace

GameVisit::GameVisit(Student student, const Game& game, const StoredScenes& scenes)
    : m_student(student), m_game(&game), m_scenes(&scenes)
{
}

GameVisit GameVisit::begin(Student student, const Game& game, const StoredScenes& scenes,
                           const GameVisit* previous)
{
    GameVisit visit(student, game, scenes);
    visit.m_gameStep = std::clamp(student.preferences().get(keys::currentGameStep), 0, maxGamesInPath);
    visit.m_puzzleCount = student.puzzlesPerVisit(game);
    visit.m_beginningLevel = student.level(game);
    visit.enterLevel(visit.m_beginningLevel);

    // Only an unfinished ordinary visit by the same student to the same game is resumed. With 7
    // puzzles solved before and 5 per visit now, the count starts at 4.
    const bool resumes = previous && !previous->isTour() && !previous->isEndOfGame() &&
                         previous->student() == student && previous->game().index == game.index;
    // The caregiver may have shortened the game meanwhile; one puzzle always remains.
    if (resumes)
        visit.m_puzzlesSolved = std::min(previous->puzzlesSolved(), visit.m_puzzleCount - 1);
    return visit;
}

GameVisit GameVisit::beginTour(Student student, const Game& game, const StoredScenes& scenes)
{
    GameVisit visit(student, game, scenes);
    visit.m_tour = true;
    visit.m_puzzleCount = tourStepCount;
    visit.enterTourStep();
    visit.m_beginningLevel = visit.m_level;
    return visit;
}

int GameVisit::levelsGained() const
{
    // A drop in level shows as 0, not as a negative gain.
    return m_tour ? 0 : std::max(m_level - m_beginningLevel, 0);
}

bool GameVisit::playsEncouragement() const
{
    const GameType type = m_game->type;
    const bool quickFire = isVocabulary(type) ||
                           (type == GameType::LanguageComprehension && m_level < firstPraisedLanguageLevel) ||
                           (type == GameType::MentalMath && m_level < firstPraisedMathLevel);
    return !quickFire && m_student.preferences().get(keys::mascotReactions) != MascotReactions::None;
}

void GameVisit::recordSolvedPuzzle(int stars, const QDateTime& now)
{
    if (isEndOfGame())
        throw std::logic_error("the visit is over");

    // The work is done on a copy, so an exception in the transaction leaves this visit unchanged.
    // The count goes up first because the steps below must include this puzzle.
    GameVisit next = *this;
    ++next.m_puzzlesSolved;
    m_student.preferences().transact([&] {
        if (m_tour)
            next.advanceInTour();
        else
            next.advanceInGame(stars, now);
    });
    *this = next;
    // So that a copy of the file alone, without its log, is never more than a visit behind.
    if (isEndOfGame())
        m_student.preferences().foldLog();
}

void GameVisit::advanceInGame(int stars, const QDateTime& now)
{
    // Saved once, before the first history entry, and ahead of adaptLevel, which may replace
    // m_level.
    if (!m_student.has(keys::levelBeforeHistory(*m_game)) &&
        m_student.get(keys::levelHistory(*m_game)).isEmpty())
        m_student.set(keys::levelBeforeHistory(*m_game), m_level);
    // Must precede adaptLevel: it records the level and scene just solved, and enterLevel
    // overwrites both.
    countPuzzle(now);
    m_firstInLevel = false;
    // Entering a level has already picked a scene, so moving on as well would skip one.
    if (!adaptLevel(stars, now.date()))
        moveScenes(1);
    setTodaysEntry(m_student, keys::levelHistory(*m_game), now.date(), m_level);
    if (isEndOfGame())
        finishGame(now.date());
}

void GameVisit::countPuzzle(const QDateTime& now)
{
    if (m_game->type == GameType::Stored)
        m_student.set(keys::lastSolvedScene(*m_game, m_level), m_sceneIndex);
    if (m_level == m_game->maxLevel)
        m_student.increment(keys::solvedAtLastLevel(*m_game));
    m_student.preferences().increment(keys::totalSolvedPuzzles);
    m_student.increment(keys::solvedPuzzles);
    addToTodaysEntry(m_student, keys::puzzlesSolvedHistory(*m_game), now.date(), 1);
    m_student.set(keys::lastActivityMinutes, minutesFromMidnight(now.time()));
}

// True if a level was entered.
bool GameVisit::adaptLevel(int stars, QDate today)
{
    StarWindow window = StarWindow::load(m_student, *m_game);
    window.add(stars);

    std::optional<int> newLevel;
    if (isLevelDecisionDue(*m_game, m_puzzlesSolved))
        newLevel = changeGameLevel(m_student, *m_game, m_level, window, today);
    if (newLevel) {
        // The count starts afresh in the new level; the window is stored whether or not the level
        // changed.
        window.counter = 0;
        enterLevel(*newLevel);
    }
    window.store(m_student, *m_game);
    return newLevel.has_value();
}

void GameVisit::finishGame(QDate today)
{
    addToTodaysEntry(m_student, keys::gamesFinishedHistory, today, 1);
    // The raised step is what gets stored. With 3 games before play, finishing at step 2 stores 3
    // and sets the flag.
    m_student.preferences().set(keys::currentGameStep, ++m_gameStep);
    if (m_gameStep >= m_student.get(keys::gamesBeforePlay))
        m_student.preferences().set(keys::todayAllGamesCompleted, true);
}

void GameVisit::advanceInTour()
{
    Preferences& preferences = m_student.preferences();
    preferences.set(keys::tourStarted, true);
    if (isEndOfGame()) {
        preferences.set(keys::gameTourFinished(*m_game), true);
        preferences.increment(keys::toursFinished);
    } else {
        enterTourStep();
    }
}

int GameVisit::bundle() const
{
    return bundleOf(*m_game, m_level);
}

const StoredScene* GameVisit::scene() const
{
    // Null for games of other types, so callers must check.
    return m_game->type == GameType::Stored ? m_scenes->sceneInBundle(bundle(), m_sceneIndex) : nullptr;
}

void GameVisit::jumpToLevel(int level)
{
    // m_beginningLevel stays as it was, so a jump upwards counts in levelsGained.
    enterLevel(std::clamp(level, 1, m_game->maxLevel));
    m_sceneIndex = 0;
}

void GameVisit::enterLevel(int level)
{
    m_level = level;
    m_firstInLevel = true;
    const int lastSolved = m_student.get(keys::lastSolvedScene(*m_game, level));
    // Continues after the last solved scene: of 10 scenes, 3 leads to 4, while 9 or a negative
    // value leads to 0. m_level must be set first, since sceneCount depends on it.
    m_sceneIndex = lastSolved >= 0 && lastSolved < sceneCount() - 1 ? lastSolved + 1 : 0;
}

void GameVisit::enterTourStep()
{
    // The number of solved puzzles doubles as the step index, so this must not run once the tour
    // has ended.
    m_level = m_game->tourLevels[m_puzzlesSolved];
    moveToScene(m_puzzlesSolved);
}

void GameVisit::moveToScene(int index)
{
    const int count = sceneCount();
    // Wraps both ways: of 5 scenes, index 7 gives 2 and -1 gives 4. A count of 0 is caught first
    // to avoid dividing by zero.
    m_sceneIndex = count == 0 ? 0 : (index % count + count) % count;
}

int GameVisit::sceneCount() const
{
    return m_game->type == GameType::Stored ? m_scenes->countInBundle(bundle()) : 0;
}

} // namespace oskelund
