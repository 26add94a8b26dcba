/*
 * Loads a student's stored histories into series and condenses them, for a period, into the
 * figures of one game or the totals of all games. Reading splits the parsing over four threads and
 * returns once all have finished. Both kinds of result look up a single entry when the period is
 * one day, and otherwise gather the entries from its oldest to its newest day and combine them.
 * noValue marks missing data all the way through, until the totals turn it into 0.
 */
#include "parents/ProgressHistory.h"

#include "support/Numbers.h"

#include <future>
#include <numeric>

namespace oskelund {
namespace {

std::vector<int> valuesIn(const Series& series, const ProgressPeriod& period)
{
    return valuesBetween(series, period.oldest(), period.newest());
}

int sumOrNone(const std::vector<int>& values)
{
    // An empty period has to stay apart from one whose entries add up to 0.
    return values.empty() ? noValue : std::accumulate(values.begin(), values.end(), 0, saturatingSum);
}

int meanOrNone(const std::vector<int>& values)
{
    return values.empty() ? noValue : meanRoundedUp(values);
}

// Measured from the last level before the period; in the period that holds the game's first day, from the
// level it started at, or else from that first day's own level.
int levelChangeIn(const GameSeries& game, const ProgressPeriod& period)
{
    const std::vector<int> values = valuesIn(game.levels, period);
    if (values.empty())
        return noValue;
    int before = valueBefore(game.levels, period.oldest());
    // Taking values.back() as the first day's level relies on the values running from newest to
    // oldest.
    if (before == noValue)
        before = game.startLevel == noValue ? values.back() : game.startLevel;
    return largestOrZero(values) - before;
}

} // namespace

// Years of daily history take tens of milliseconds to parse, so the series are parsed side by side. The
// preferences are read here, on the caller's thread.
ProgressHistory ProgressHistory::read(const Student& student)
{
    ProgressHistory history;
    // The pointers lead into history, which therefore must not be moved or returned before the
    // parsing has ended.
    std::vector<std::pair<QString, Series*>> work;
    for (const Game& game : catalogue()) {
        GameSeries& series = history.games[game.index];
        work.emplace_back(student.get(keys::levelHistory(game)), &series.levels);
        if (student.has(keys::levelBeforeHistory(game)))
            series.startLevel = student.get(keys::levelBeforeHistory(game));
        work.emplace_back(student.get(keys::performanceHistory(game)), &series.successRates);
        work.emplace_back(student.get(keys::puzzlesSolvedHistory(game)), &series.puzzles);
    }
    work.emplace_back(student.get(keys::gamesFinishedHistory), &history.gamesFinished);

    constexpr size_t parts = 4;
    const auto parse = [&](size_t part) {
        // Part 1 takes entries 1, 5, 9 and so on, so no two threads write the same series and no
        // lock is needed. The level histories, at 0, 3, 6 and 9, fall to parts 0, 3, 2 and 1.
        for (size_t i = part; i < work.size(); i += parts)
            *work[i].second = parseHistory(work[i].first);
    };
    std::vector<std::future<void>> helpers;
    for (size_t part = 1; part < parts; ++part)
        helpers.push_back(std::async(std::launch::async, parse, part));
    // The caller's thread does part 0 itself, which is why the helpers start at 1.
    parse(0);
    for (std::future<void>& helper : helpers)
        helper.get();
    return history;
}

GameFigures figuresOf(const GameSeries& game, const ProgressPeriod& period)
{
    const QDate day = period.newest();
    if (period.isDay()) {
        return {valueOn(game.puzzles, day), valueOn(game.successRates, day),
                changeOn(game.levels, day, game.startLevel), valueOn(game.levels, day)};
    }
    // Both branches fill GameFigures by position: puzzles, success rate, level change, highest
    // level.
    const std::vector<int> levels = valuesIn(game.levels, period);
    return {sumOrNone(valuesIn(game.puzzles, period)), meanOrNone(valuesIn(game.successRates, period)),
            levelChangeIn(game, period), levels.empty() ? noValue : largestOrZero(levels)};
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
    // Only games that have a rate count, each with equal weight: 80 and 91 give 171 / 2 = 85.
    totals.successRate = rated == 0 ? 0 : rateSum / rated;
    if (const int finished = lookUp(history.gamesFinished, sumOrNone); finished != noValue)
        totals.gamesFinished = finished;
    return totals;
}

} // namespace oskelund
