#pragma once

#include "parents/ProgressPeriod.h"
#include "progress/HistoryLookup.h"
#include "progress/Student.h"

#include <array>

namespace oskelund {

struct GameSeries {
    Series levels;
    Series successRates;      // in percent
    Series puzzles;           // solved
    int startLevel = noValue; // the level before the first entry of `levels`, if it is known
};

// One student's histories, read once when the progress views open and not again while they stay open.
struct ProgressHistory {
    std::array<GameSeries, gameCount> games; // by game index
    Series gamesFinished;

    static ProgressHistory read(const Student& student);
};

// What one row of the table shows for a game; noValue where the period holds nothing.
struct GameFigures {
    int puzzles = noValue;     // the sum of the period
    int successRate = noValue; // the period's mean, rounded up
    int levelChange = noValue; // the highest level against the last one before the period
    int highestLevel = noValue;

    bool operator==(const GameFigures&) const = default;
};

GameFigures figuresOf(const GameSeries& game, const ProgressPeriod& period);

// Over all games.
struct ProgressTotals {
    int gamesFinished = 0;
    int puzzles = 0;
    int successRate = 0; // the truncated mean of the games' rates; 0 when no game has one

    bool operator==(const ProgressTotals&) const = default;
};

ProgressTotals totalsOf(const ProgressHistory& history, const ProgressPeriod& period);

} // namespace oskelund
