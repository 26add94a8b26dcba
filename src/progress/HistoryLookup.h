#pragma once

#include "progress/History.h"

// What the caregivers' views read off a parsed history series. Every look-up walks from the newest entry and
// stops at the first one older than what it seeks, so a short period costs only its own days.
namespace oskelund {

using Series = std::vector<HistoryEntry>;

// A look-up that finds nothing. The views show it as a dash, whatever they would have made of it.
inline constexpr int noValue = 9999;

// That day's value, or noValue.
int valueOn(const Series& series, QDate day);
// The values from `first` to `last`, both days included, newest first.
std::vector<int> valuesBetween(const Series& series, QDate first, QDate last);
// The value of the newest entry older than `day`, or noValue.
int valueBefore(const Series& series, QDate day);
// The value of the entry stored just before that day's entry, or noValue.
int valueBeforeEntryOn(const Series& series, QDate day);
// That day's value less the one stored before it, or noValue. On the series' first day it is measured from
// `startLevel`, the level before the first entry; if that is unknown too (noValue), the day shows no change.
int changeOn(const Series& series, QDate day, int startLevel);
// Newest first.
std::vector<int> allValues(const Series& series);

} // namespace oskelund
