#pragma once

#include "harness/TestApp.h"

#include <QPointingDevice>

namespace oskelund::test {

// Uses the app's window without sense or patience. Some of its moves are aimed, or it would never get far.
class Monkey {
public:
    Monkey(TestApp& app, std::uint32_t seed);

    // Does one thing, and returns its name.
    const char* act();
    // Lifts the mouse button and all fingers.
    void letGo();

private:
    void openWindow();
    const LivePuzzle* puzzle() const;
    QPoint anywhere();
    QPoint onPiece();
    QPoint onTarget();
    QPoint somewhere();

    void pressOrRelease(QPoint point);
    void moveMouse(QPoint point);
    void touch();
    void clickControl();
    void placePiece();
    void pressKey();
    void turnWheel();
    void resize();
    void switchFocus();
    void wait();
    void setClock();
    void openScreen();
    void startGame();
    void restart();

    TestApp& m_app;
    Random m_chance;
    Window* m_window = nullptr;
    QWindow m_otherWindow;
    std::unique_ptr<QPointingDevice> m_touchScreen;
    QPoint m_mouse;
    bool m_mouseDown = false;
    std::map<int, QPoint> m_fingers;
};

} // namespace oskelund::test
