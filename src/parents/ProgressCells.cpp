#include "parents/ProgressCells.h"

#include "progress/HistoryLookup.h"

namespace oskelund {
namespace {

const QString dash = QStringLiteral("\u2014");
const Cell absent{dash, Tone::Absent};

// Good from 94 % up, poor from 76 % down.
Tone rateTone(int rate)
{
    return rate > 93 ? Tone::Good : rate < 77 ? Tone::Poor : Tone::Fair;
}

} // namespace

Cell puzzlesCell(int puzzles, const QLocale& locale)
{
    return puzzles == noValue ? absent : Cell{locale.toString(puzzles)};
}

Cell successCell(int rate)
{
    return rate == noValue ? absent : Cell{QString::number(rate) + '%', rateTone(rate)};
}

// A fall keeps its minus sign beside the arrow, so that it reads as a fall without the colour.
Cell levelChangeCell(int change, const Translator& translator)
{
    if (change == noValue)
        return absent;
    if (change == 0)
        return {dash + ' ' + translator.translate("no change"), Tone::Fair};
    const QString amount = translator.translate("%n Level", "%n Levels", change);
    return change > 0 ? Cell{QStringLiteral("\u2191 ") + amount, Tone::Good}
                      : Cell{QStringLiteral("\u2193 ") + amount, Tone::Poor};
}

Cell highestLevelCell(int level, int maxLevel, const Translator& translator)
{
    if (level == noValue)
        return absent;
    return {QString::number(level) + translator.translate(" of ") + QString::number(maxLevel)};
}

QString totalRateText(int rate)
{
    return rate == 0 ? dash : QString::number(rate) + '%';
}

} // namespace oskelund
