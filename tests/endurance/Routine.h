#pragma once

#include "harness/TestApp.h"

#include <QMap>

// What the endurance tests share.
namespace oskelund::test {

// The second under scripts/prove, otherwise the first.
int runLength(int brief, int full);
// Prints a line for scripts/prove to pick up.
void reportFigures(const QString& figures);

// Takes a new installation through its first start, to a home screen without tips.
void passFirstStart(TestApp& app, int difficulty);
// From the home screen into the game that is due. False if the day's path is completed.
bool beginNextGame(TestApp& app);

using Snapshot = QMap<QString, Preferences::Value>;
Snapshot snapshot(const Preferences& preferences);
QStringList differingNames(const Snapshot& a, const Snapshot& b);

} // namespace oskelund::test
