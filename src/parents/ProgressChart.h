#pragma once

#include "language/Translator.h"
#include "parents/ProgressHistory.h"

#include <QPointF>

namespace oskelund {

// One game's chart over a period. Points run from 0 to 1 both ways: x by date, y between the chart's bottom
// and top level, or between 0 % and 100 % for success rates. Oldest first.
struct GameChart {
    int bottom = 1; // levels at the chart's lower and upper edge
    int top = 2;
    std::vector<QPointF> levels;
    std::vector<QPointF> successRates;

    bool hasData() const { return !levels.empty(); }
};

GameChart chartOf(const GameSeries& series, const Game& game, const ProgressPeriod& period);

// Where an entry of that day sits: the day's 01:00 between the period's first and last midnight, kept off
// the edges by a little more than half a day.
double dayPosition(QDate day, const ProgressPeriod& period);

struct AxisMark {
    QString text;
    double x = 0;
};

// A year is marked by months, shorter periods by every second day; the ends name the years of a year, and
// the months of anything shorter.
struct Axis {
    std::vector<AxisMark> marks;
    QString oldestEnd;
    QString newestEnd;
};

Axis axisOf(const ProgressPeriod& period, const Translator& translator);

} // namespace oskelund
