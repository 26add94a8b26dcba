#pragma once

#include <QByteArrayView>

#include <algorithm>

namespace oskelund {

// A solved puzzle's statistics line, as the puzzle's scorecard writes it and the cloud keeps and sends it:
// this many fields between commas, of printable characters other than blanks and double quotes.
constexpr int statisticsFields = 15;
inline bool isStatisticsLine(QByteArrayView line)
{
    return line.count(',') == statisticsFields - 1 &&
           std::ranges::all_of(line, [](char c) { return c > ' ' && c <= '~' && c != '"'; });
}

} // namespace oskelund
