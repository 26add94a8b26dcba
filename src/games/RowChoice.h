#pragma once

#include "support/Random.h"

#include <span>

namespace oskelund {

// The rows of a table of sentences that come up at the levels up to and including `lastLevel`.
struct LevelRows {
    int lastLevel;
    int firstRow;
    int lastRow;
};

// Draws a game's sentences by level.
class RowChoice {
public:
    explicit RowChoice(std::span<const LevelRows> levels) : m_levels(levels) {}

    // A level that the game does not have gives the previous row again.
    int draw(int level, Random& random);

private:
    std::span<const LevelRows> m_levels;
    int m_drawn = 0; // the row drawn last
};

} // namespace oskelund
