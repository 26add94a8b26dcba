#pragma once

#include "support/Log.h"

#include <algorithm>

namespace oskelund {

// The row for a level, in a table whose rows each serve the levels up to their `lastLevel`.
// A level that the game does not have gets the nearest row.
template <std::ranges::random_access_range Table>
const auto& rowFor(const Table& rows, int level)
{
    using Row = std::ranges::range_value_t<Table>;
    const int known = std::clamp(level, 1, std::rbegin(rows)->lastLevel);
    if (known != level)
        qCWarning(logApp) << "The game has no level" << level;
    return *std::ranges::lower_bound(rows, known, {}, &Row::lastLevel);
}

} // namespace oskelund
