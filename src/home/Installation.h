#pragma once

#include "progress/Student.h"

// What the home screen keeps track of across versions of the app.
namespace oskelund {

// Stores the settings that are still absent, and the day on which this version first ran. A new version
// discards a half-answered evaluation, whose questions may have changed.
void noteStart(Student student, const QString& version, QDate today);

// Once evaluations exist, remembers the version whenever more than its last digit has changed.
void noteVersion(Preferences& preferences, const QString& version);

// The user has had this version for a while, has played a lot, and was not asked lately.
bool isRatingDue(const Preferences& preferences, const QString& version, const QDateTime& now);

} // namespace oskelund
