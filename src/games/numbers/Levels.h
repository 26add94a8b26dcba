#pragma once

#include "support/Log.h"

#include <algorithm>

namespace oskelund::numbers {

// Both ends included.
struct Range {
    int first = 0;
    int last = 0;
};

// The row for a level, in a table whose rows each serve the levels up to their `lastLevel`.
// A level that the game does not have gets the nearest row.
template <typename Row, std::size_t count>
const Row& rowFor(const Row (&rows)[count], int level)
{
    const int known = std::clamp(level, 1, rows[count - 1].lastLevel);
    if (known != level)
        qCWarning(logApp) << "No number puzzles for level" << level;
    return *std::ranges::lower_bound(rows, known, {}, &Row::lastLevel);
}

} // namespace oskelund::numbers
