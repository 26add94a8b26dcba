/*
 * Turns a student's levels and a day's gains into scores, relying on Student::level to keep each
 * level within its game's range.
 */
#include "progress/Scores.h"

#include <algorithm>
#include <cmath>

namespace oskelund {

int achievementScore(const Student& student)
{
    float sum = 0;
    for (const Game& game : catalogue())
        sum += float(student.level(game) * 100) / float(game.maxLevel);
    const float mean = sum / gameCount;
    return mean <= 2.45F ? 1 : int(std::ceil(mean));
}

int dailyProgressScore(int levelSteps, int gamesBeforePlay)
{
    // Gaining 3 levels with 8 games earns 3 * 80 / 8 = 30, which makes 50 in all. A game count
    // below 1 must not reach the division.
    const qint64 earned =
        levelSteps < 1 || gamesBeforePlay < 1 ? 0 : qint64(levelSteps) * 80 / gamesBeforePlay;
    return 20 + int(std::min<qint64>(earned, 80));
}

int gamesPastMidLevel(const Student& student)
{
    return int(std::ranges::count_if(
        catalogue(), [&](const Game& game) { return student.level(game) > game.maxLevel / 2; }));
}

} // namespace oskelund
