#pragma once

#include "language/Translator.h"

#include <QString>

namespace oskelund {

// How a figure of the table is coloured: traffic lights for rates and changes.
enum class Tone { Plain, Good, Fair, Poor, Absent };

struct Cell {
    QString text;
    Tone tone = Tone::Plain;

    bool operator==(const Cell&) const = default;
};

// Each takes noValue for a period without figures, and shows it as a dash. Numbers are the locale's
// ("1.234" in German).
Cell puzzlesCell(int puzzles, const QLocale& locale);
Cell successCell(int rate);
Cell levelChangeCell(int change, const Translator& translator);
Cell highestLevelCell(int level, int maxLevel, const Translator& translator);

// For a total: a rate of 0 means that no game had one.
QString totalRateText(int rate);

} // namespace oskelund
