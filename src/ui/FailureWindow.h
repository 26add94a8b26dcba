#pragma once

#include <QQmlApplicationEngine>
#include <QQuickWindow>

namespace oskelund {

// A plain window with the reason why the app cannot start, and one button that closes it.
class FailureWindow {
public:
    // Shows it. Throws nothing: if even this window cannot be made, the reason was printed all the same.
    explicit FailureWindow(const QString& message);

    QQuickWindow* window() const;
    // Returns once the window is closed.
    void waitUntilClosed();

private:
    QQmlApplicationEngine m_engine;
};

} // namespace oskelund
