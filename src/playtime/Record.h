#pragma once

#include <QDateTime>

namespace oskelund {

class Preferences;

// How a play time ended.
enum class ExitType {
    Finished = 1,     // the game ran out of things to do
    LeftByUser = 2,   // a swipe, a drag, Escape or a button
    DeveloperKey = 3, // a developer's shortcut, where a game offers one
};

// The minutes that a duration shows when its start is missing or lies ahead.
inline constexpr int unknownMinutes = 999;

// Notes that a play time starts now.
void markPlayTimeStart(Preferences& preferences, const QDateTime& now);

// Whole minutes since the marked start, across midnight and days; `unknownMinutes` when there is no start
// or it lies in the future.
int playTimeMinutes(const Preferences& preferences, const QDateTime& now);

// Stores the play time's duration and ending for the cloud, and counts it as today's play time when it was
// finished, or left after five minutes. One transaction.
void recordPlayTime(Preferences& preferences, const QDateTime& now, ExitType exit);

} // namespace oskelund
