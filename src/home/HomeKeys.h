/*
 * Names the stored values behind the home screen's greeting, messages, notices and music. The
 * quoted strings are the names under which the values are stored, so changing one loses touch with
 * what is already there.
 */
#pragma once

#include "progress/Keys.h"

// The preferences that only the home screen uses.
namespace oskelund::keys {

// clang-format off
inline const Key<QString> installedVersion   {"sAppIstalledVersion", "6.0.0"};
inline const Key<int>     melodyIndex        {"backgroundMusicIndex"};
inline const Key<int>     tipOfTheDayCounter {"TipOfTheDayCounter"};
inline const Key<int>     newsCounter        {"NewsPanelCounter"};
inline const Key<int>     reportHintsShown   {"AlreadyShownTextGameReportBottom"};
inline const Key<QString> ratingDate         {"RateAppDlgLastDate"};
inline const Key<bool>    deviceLocked       {"ParentalControlsAnsweredYes"};

// Text and seconds are written in one transaction, so that they belong to the same message.
inline const Key<QString> heldMessage        {"DisplayShortMessageBufferString"};
inline const Key<int>     heldSeconds        {"DisplayShortMessageBufferInt"};
inline const Key<bool>    hasSecondMessage   {"ThereIs2ndShortMessage"};
inline const Key<QString> secondMessage      {"Display2ndShortMessageBufferString"};
inline const Key<int>     secondSeconds      {"Display2ndShortMessageBufferInt"};

inline const StudentKey<QString> reminderDate{"DateNotification"};

// The version becomes part of the name, so each has its own entry: 6.1.0 gives
// "DateInstalled6.1.0", and versionSeen uses plain "6.1.0".
inline Key<QString> installDate(const QString& version) { return {"DateInstalled" + version}; }
inline Key<bool>    versionSeen(const QString& version) { return {version}; }
// clang-format on

} // namespace oskelund::keys
