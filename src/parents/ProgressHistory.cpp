#include "parents/ProgressHistory.h"

#include "support/Numbers.h"

#include <numeric>

namespace oskelund {
namespace {

Series read(const Student& student, const StudentKey<QString>& key)
{
    return parseHistory(student.get(key));
}

std::vector<int> valuesIn(const Series& series, const ProgressPeriod& period)
{
    return valuesBetween(series, period.oldest(), period.newest());
}

int sumOrNone(const std::vector<int>& values)
{
    return values.empty() ? noValue : std::accumulate(values.begin(), values.end(), 0, saturatingSum);
}

int meanOrNone(const std::vector<int>& values)
{
    return values.empty() ? noValue : meanRoundedUp(values);
}

// A game that had no level before the period started at level 1.
int levelChangeIn(const Series& levels, const ProgressPeriod& period)
{
    const std::vector<int> values = valuesIn(levels, period);
    if (values.empty())
        return noValue;
    const int before = valueBefore(levels, period.oldest());
    return largestOrZero(values) - (before == noValue ? 1 : before);
}

} // namespace

ProgressHistory ProgressHistory::read(const Student& student)
{
    ProgressHistory history;
    for (const Game& game : catalogue()) {
        history.games[game.index] = {
            .levels = oskelund::read(student, keys::levelHistory(game)),
            .successRates = oskelund::read(student, keys::performanceHistory(game)),
            .puzzles = oskelund::read(student, keys::puzzlesSolvedHistory(game)),
        };
    }
    history.gamesFinished = oskelund::read(student, keys::gamesFinishedHistory);
    return history;
}

GameFigures figuresOf(const GameSeries& game, const ProgressPeriod& period)
{
    const QDate day = period.newest();
    if (period.isDay()) {
        return {valueOn(game.puzzles, day), valueOn(game.successRates, day), changeOn(game.levels, day),
                valueOn(game.levels, day)};
    }
    const std::vector<int> levels = valuesIn(game.levels, period);
    return {sumOrNone(valuesIn(game.puzzles, period)), meanOrNone(valuesIn(game.successRates, period)),
            levelChangeIn(game.levels, period), levels.empty() ? noValue : largestOrZero(levels)};
}

ProgressTotals totalsOf(const ProgressHistory& history, const ProgressPeriod& period)
{
    const auto lookUp = [&](const Series& series, auto combine) {
        return period.isDay() ? valueOn(series, period.newest()) : combine(valuesIn(series, period));
    };
    ProgressTotals totals;
    int rateSum = 0;
    int rated = 0;
    for (const GameSeries& game : history.games) {
        if (const int puzzles = lookUp(game.puzzles, sumOrNone); puzzles != noValue)
            totals.puzzles = saturatingSum(totals.puzzles, puzzles);
        if (const int rate = lookUp(game.successRates, meanOrNone); rate != noValue) {
            rateSum = saturatingSum(rateSum, rate);
            ++rated;
        }
    }
    totals.successRate = rated == 0 ? 0 : rateSum / rated;
    if (const int finished = lookUp(history.gamesFinished, sumOrNone); finished != noValue)
        totals.gamesFinished = finished;
    return totals;
}

} // namespace oskelund
