#include "harness/Setup.h"
#include "playtime/Record.h"

#include <QTest>

#include <gtest/gtest.h>

namespace oskelund::test {
namespace {

using namespace std::chrono_literals;

// A 3D page left through the real window within moments of opening, while the render thread is still drawing
// its first frame, which makes the view's shaders: the app must live on, however often.
TEST(LeaveAtOnce, A3DGameLeftAsSoonAsItOpensLeavesTheAppRunning)
{
    TestApp app;
    skipFirstStart(app);
    app.showWindow();
    for (int time = 0; time < 20; ++time) {
        const QString game =
            time % 2 ? "BasketBallShooting" : "STK_Level" + QString::number(1 + time / 2 % 9);
        markPlayTimeStart(app.preferences(), app.clock.now());
        app.open(game);
        app.wait(0ms);
        QTest::qWait(time % 5 * 40); // real time, in which the first frame begins
        app.pressKey(Qt::Key_Escape);
        app.wait(100ms); // the game's ticks, on the test's clock: no real time passes
        for (QDeadlineTimer bound(5000); openScreen(app) == game && !bound.hasExpired();)
            QTest::qWait(10);
        ASSERT_NE(openScreen(app), game) << time;
    }
}

} // namespace
} // namespace oskelund::test
