/*
 * Turns the stars of recent puzzles into a level one step up, one step down or unchanged, and
 * stores what follows from it. isLevelDecisionDue() tells when to ask, and changeGameLevel()
 * decides. Mastery takes two steps: the decision only stores a request, which retireMasteredGame()
 * carries out when more than maxGamesInPath games are selected.
 */
#include "progress/LevelRule.h"

#include "progress/History.h"
#include "progress/Scores.h"

namespace oskelund {
namespace {

constexpr int puzzlesPerDecision = 5;
// Sums over the ten slots: averages of 3.8 and 4.7 stars.
constexpr int mostStarsToFall = 38;
// Sums from 39 to 46 keep the level.
constexpr int fewestStarsToRise = 47;

// The score is computed from sessionLevelChange, so callers must adjust that counter first.
void rememberLevel(Student student, const Game& game, int level)
{
    student.set(keys::level(game), level);
    student.set(keys::sessionProgressScore, dailyProgressScore(student.get(keys::sessionLevelChange),
                                                               student.get(keys::gamesBeforePlay)));
}

int increaseGameLevel(Student student, const Game& game, int level)
{
    // Mastering the last level counts towards the day's progress too.
    student.increment(keys::sessionLevelChange);
    if (level < game.maxLevel)
        rememberLevel(student, game, ++level);
    return level;
}

int decreaseGameLevel(Student student, const Game& game, int level)
{
    if (level > 1) {
        student.increment(keys::sessionLevelChange, -1);
        rememberLevel(student, game, --level);
    }
    return level;
}

int updateGameLevel(Student student, const Game& game, int level, int stars, QDate today)
{
    const int percent = stars * 100 / (maxStars * StarWindow::size);
    setTodaysEntry(student, keys::performanceHistory(game), today, percent);

    if (stars <= mostStarsToFall)
        return decreaseGameLevel(student, game, level);
    if (stars < fewestStarsToRise)
        return level;
    // One key holds the request, so a game mastered later replaces one still waiting.
    if (student.get(keys::solvedAtLastLevel(game)) >= game.puzzlesAtLastLevel)
        student.set(keys::gameToRetire, game.index);
    return increaseGameLevel(student, game, level);
}

} // namespace

bool isLevelDecisionDue(const Game& game, int solvedInVisit)
{
    return game.type == GameType::LanguageComprehension || game.type == GameType::MentalMath ||
           solvedInVisit % puzzlesPerDecision == 0;
}

std::optional<int> changeGameLevel(Student student, const Game& game, int level, const StarWindow& window,
                                   QDate today)
{
    // Sorting bypasses the star window and the performance history, and gets a level back even if
    // it is the same one.
    if (isSorting(game.type))
        return increaseGameLevel(student, game, level);
    if (window.counter < puzzlesPerDecision)
        return std::nullopt;
    const int newLevel = updateGameLevel(student, game, level, window.sum(), today);
    // A sum of 30 at level 1 cannot lower the level, so it yields nothing and play goes on.
    return newLevel == level ? std::nullopt : std::optional(newLevel);
}

void retireMasteredGame(Student student)
{
    const int index = student.get(keys::gameToRetire);
    // Without a request the index is the fallback, -1. The range check must come before the
    // catalogue is indexed.
    if (index < 0 || index >= gameCount || int(student.games(Selection::Selected).size()) <= maxGamesInPath)
        return;
    student.preferences().transact([&] {
        student.set(keys::selection(catalogue()[index]), Selection::Retired);
        student.remove(keys::gameToRetire);
    });
}

} // namespace oskelund
