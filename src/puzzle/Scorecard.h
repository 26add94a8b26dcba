#pragma once

#include "progress/StatisticsLine.h"
#include "puzzle/Drag.h"

namespace oskelund {

enum class Drop { Correct, Wrong, Accidental };

// Which puzzle a statistics line is about.
struct PuzzleIdentity {
    QString bundle;
    QString level; // for a stored scene, its number in the bundle
    int student = 0;
};

// The stars and timings of one puzzle.
class Scorecard {
public:
    // The puzzle is shown now.
    explicit Scorecard(const Clock& clock) : m_shownAt(clock.now()), m_shown(clock.uptime()) {}

    Drop record(const Drag& drag, bool placed);

    int stars() const;
    // The statistics line of a puzzle solved at the uptime `solved`.
    QString statisticsLine(const PuzzleIdentity& identity, Duration solved) const;

private:
    int hoveringCount() const;

    QDateTime m_shownAt;
    Duration m_shown;
    std::vector<Drag> m_counted;
    int m_accidental = 0;
    int m_incorrect = 0;
};

} // namespace oskelund
