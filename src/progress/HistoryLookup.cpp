/*
 * Answers questions about single days, periods and daily changes by scanning a series backwards.
 * The early exits rely on dates ascending through the series: the first entry that is too old
 * rules out those stored before it. A day's change is built from two of the other look-ups.
 */
#include "progress/HistoryLookup.h"

#include <iterator>

namespace oskelund {

int valueOn(const Series& series, QDate day)
{
    for (auto entry = series.rbegin(); entry != series.rend(); ++entry) {
        if (entry->date == day)
            return entry->value;
        if (entry->date < day)
            break;
    }
    return noValue;
}

std::vector<int> valuesBetween(const Series& series, QDate first, QDate last)
{
    std::vector<int> values;
    for (auto entry = series.rbegin(); entry != series.rend(); ++entry) {
        if (entry->date < first)
            break;
        if (entry->date <= last)
            values.push_back(entry->value);
    }
    return values;
}

// Unlike valueBeforeEntryOn(), this needs no entry on the day itself: if the newest entries are
// for 16 and 17 June, asking about 18 June gives the 17th's value here and noValue there.
int valueBefore(const Series& series, QDate day)
{
    for (auto entry = series.rbegin(); entry != series.rend(); ++entry) {
        if (entry->date < day)
            return entry->value;
    }
    return noValue;
}

int valueBeforeEntryOn(const Series& series, QDate day)
{
    for (auto entry = series.rbegin(); entry != series.rend(); ++entry) {
        if (entry->date == day)
            return std::next(entry) == series.rend() ? noValue : std::next(entry)->value;
        if (entry->date < day)
            break;
    }
    return noValue;
}

int changeOn(const Series& series, QDate day, int startLevel)
{
    const int value = valueOn(series, day);
    if (value == noValue)
        return noValue;
    const int before = valueBeforeEntryOn(series, day);
    if (before != noValue)
        return value - before;
    // The day holds the oldest entry. A value of 5 after a start level of 3 gives 2.
    return startLevel == noValue ? 0 : value - startLevel;
}

std::vector<int> allValues(const Series& series)
{
    std::vector<int> values;
    values.reserve(series.size());
    for (auto entry = series.rbegin(); entry != series.rend(); ++entry)
        values.push_back(entry->value);
    return values;
}

} // namespace oskelund
