#pragma once

#include "harness/Setup.h"
#include "platform/Handover.h"
#include "platform/Window.h"
#include "playtime/PlayTimeKeys.h"
#include "playtime/Record.h"
#include "playtime/RecordedOnce.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <QQuaternion>
#include <QRectF>
#include <QVector3D>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

// What every arcade game's journey does alike, through the real window on the test's manual clock: each
// wait of 20 ms is one tick of the rules, while the view's own animations run in real time.
namespace oskelund::test {

// The box round these points of a 3D game's scene as a window of this size shows them, seen from `eye`
// turned by `turn` with this vertical field of view, in the window's pixels; empty while any of them is
// behind the camera.
inline QRectF boxOnWindow(const std::vector<QVector3D>& points, const QVector3D& eye, const QQuaternion& turn,
                          double fieldOfView, QSizeF window)
{
    const double tanUp = std::tan(fieldOfView * std::numbers::pi / 360);
    const double tanSide = tanUp * window.width() / window.height();
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (const QVector3D& point : points) {
        const QVector3D seen = turn.inverted().rotatedVector(point - eye);
        const double ahead = -seen.z();
        if (ahead <= 0.1)
            return {};
        const double x = (0.5 + seen.x() / ahead / tanSide / 2) * window.width();
        const double y = (0.5 - seen.y() / ahead / tanUp / 2) * window.height();
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

class ArcadeJourney {
protected:
    ArcadeJourney()
    {
        skipFirstStart(app);
        app.preferences().set(keys::soundOn, true);
        app.showWindow();
    }

    // Opens the game as the end of the start transition does.
    void open(const QString& screen)
    {
        markPlayTimeStart(app.preferences(), app.clock.now());
        app.open(screen);
        app.wait(std::chrono::milliseconds(0));
    }

    QQuickWindow& window() { return *app.item("playArea")->window(); }
    // A point of the play area, given as fractions of it, in the window.
    QPoint onPlayArea(QPointF share)
    {
        const QQuickItem* area = app.item("playArea");
        return area->mapToScene({share.x() * area->width(), share.y() * area->height()}).toPoint();
    }
    void tap(QPointF share) { QTest::mouseClick(&window(), Qt::LeftButton, {}, onPlayArea(share)); }

    // Saves the window as it is seen, when the run asks for pictures; `settle` lets the view's own
    // animations play on first, the game standing still.
    void photograph(const QString& name, std::chrono::milliseconds settle = std::chrono::milliseconds(0))
    {
        if (!qEnvironmentVariableIsSet("OSKELUND_SHOTS"))
            return;
        QTest::qWait(int(settle.count()));
        window().grabWindow().save(qEnvironmentVariable("OSKELUND_SHOTS") + '/' + name + ".png");
    }

    // The game took a way out on its next tick and is in the end transition, which records the play time
    // once and goes home. The day's count of finished play times starts again, for the next play time of
    // the same test.
    void expectRecordedOnce(ExitType exit)
    {
        app.wait(std::chrono::milliseconds(40));
        test::expectRecordedOnce(app, exit);
        app.preferences().set(keys::todayPlayTimeCompleted, 0);
    }

    // Escape, and then the exit button in the game opened again by `reopen`, each in the start delay: both
    // leave as the user's choice, whatever the game makes of the back key once play has begun.
    void expectBothWaysOutInTheStartDelay(const std::function<void()>& reopen)
    {
        app.wait(std::chrono::milliseconds(300));
        app.pressKey(Qt::Key_Escape);
        expectRecordedOnce(ExitType::LeftByUser);
        reopen();
        app.wait(std::chrono::milliseconds(300));
        app.click("arcadeExit");
        expectRecordedOnce(ExitType::LeftByUser);
    }

    // After the game, with whatever it did to its sound, a puzzle speaks and the app's volume is whole.
    void expectAPuzzleStillSpeaks()
    {
        EXPECT_EQ(app.services().handover.volume, 1);
        app.speaker.spoken.clear();
        app.startGame(0, 1);
        ASSERT_TRUE(app.awaitPuzzle());
        EXPECT_FALSE(app.speaker.spoken.isEmpty()) << "the puzzle speaks";
    }

    TestApp app;
};

} // namespace oskelund::test
