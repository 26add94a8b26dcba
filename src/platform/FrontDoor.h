#pragma once

#include <QLocalServer>

#include <functional>

namespace oskelund {

// Lets a second start of the app with the same data folder bring the running window to the front, rather
// than fail: the running app listens, and the second start knocks before it gives up.
class FrontDoor {
public:
    // Listens while it lives, and calls `come` at each knock.
    FrontDoor(const QString& dataDir, std::function<void()> come);

    // True if an app that uses this data folder answered.
    static bool knock(const QString& dataDir);

private:
    QLocalServer m_server;
};

} // namespace oskelund
