/*
 * Draws a random sentence row from the first range whose lastLevel reaches the level, so the
 * ranges must be sorted by lastLevel.
 */
#include "games/RowChoice.h"

#include "support/Log.h"

#include <algorithm>

namespace oskelund {

int RowChoice::draw(int level, Random& random)
{
    const auto rows = std::ranges::lower_bound(m_levels, level, {}, &LevelRows::lastLevel);
    if (level < 1 || rows == m_levels.end())
        qCWarning(logApp) << "No sentences for level" << level;
    else
        m_drawn = random.between(rows->firstRow, rows->lastRow);
    return m_drawn;
}

} // namespace oskelund
