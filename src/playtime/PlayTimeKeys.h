#pragma once

#include "progress/Keys.h"

// The preferences that only the play time uses. The last play time's record is in progress/Keys.h, for the
// cloud reads it too.
namespace oskelund::keys {

// clang-format off
// When the current play time began: the day, and the minute of that day.
inline const Key<QString> playTimeStartDate  {"PlaytimeStartedDate"};
inline const Key<int>     playTimeStartMinute{"PlaytimeStartedTimeInMinutesFromMidnight"};

// How often the menu has told the caregivers that it can be skipped.
inline const Key<int> surpriseHintsShown{"PlayTimesChooseOrSurpriseShortMessageCounter"};

// Game-over counters that end three of the arcade games. Each starts at 0 when its game is chosen.
inline const Key<int> towerGameOvers{"numPlayTimeBuildTowersGameovers"};
inline const Key<int> carChaseGameOvers{"CarChase_numOfGamesOver"};
inline const Key<int> jumpGameOvers{"numPlayTimeJumpSameColorGameovers"};
// clang-format on

} // namespace oskelund::keys
