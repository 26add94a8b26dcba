#pragma once

#include "harness/TestApp.h"

#include <QMap>

#include <functional>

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

// Runs this test program again as a victim that runs only the tests of `filter`, with `environment` added to
// its own, and reads what it says until `due` holds. Then `aim` runs (a pause, to place the blow), and the
// victim is killed; the blow, not the victim, must have ended it. Returns all that it said.
QByteArray strikeVictim(const QString& filter, const QMap<QString, QString>& environment,
                        const std::function<bool(const QByteArray& said)>& due,
                        const std::function<void()>& aim);

using Snapshot = QMap<QString, Preferences::Value>;
Snapshot snapshot(const Preferences& preferences);
QStringList differingNames(const Snapshot& a, const Snapshot& b);

} // namespace oskelund::test
