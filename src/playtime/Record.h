#pragma once

#include "playtime/ExitType.h"

#include <QDateTime>

namespace oskelund {

class Preferences;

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

// Stores the same for the colouring book, which has no end of its own and never counts: left by the user it
// lasted since the play time began; closed by itself for a new day (`ExitType::Finished`), its length is
// unknown. One transaction.
void recordColouringBook(Preferences& preferences, const QDateTime& now, ExitType exit);

} // namespace oskelund
