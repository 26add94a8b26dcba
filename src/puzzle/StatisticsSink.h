#pragma once

#include <QString>

namespace oskelund {

// Where the puzzle screen reports while statistics are being collected.
class StatisticsSink {
public:
    virtual ~StatisticsSink() = default;

    // A quiet moment for pending uploads.
    virtual void puzzleShown() = 0;
    // See Scorecard::statisticsLine(). The caregivers' tour reports none.
    virtual void puzzleSolved(const QString& statisticsLine) = 0;
};

} // namespace oskelund
