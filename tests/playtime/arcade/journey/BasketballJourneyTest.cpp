#include "ArcadeJourney.h"
#include "playtime/arcade/Flick.h"
#include "playtime/arcade/screens/BasketballScreen.h"

namespace oskelund::test {
namespace {

using namespace std::chrono_literals;
using arcade::basketball::Flick;
using arcade::basketball::ShotState;

// Basketball through the real window: the pointer pressed, dragged and let go on the play area, a tick at a
// time on the test's clock.
class BasketballJourney : public testing::Test, public ArcadeJourney {
protected:
    BasketballJourney() { begin(); }

    void begin() { open(QString::fromUtf16(BasketballScreen::screen)); }

    BasketballScreen& basketball() { return app.screen<BasketballScreen>(); }

    // A point of the rules' view (half heights from the middle, y up) in the window.
    QPoint inWindow(arcade::Point at)
    {
        const QQuickItem* area = app.item("playArea");
        const double half = area->height() / 2;
        return area->mapToScene({area->width() / 2 + at.x * half, half - at.y * half}).toPoint();
    }

    void waitUntilReady()
    {
        for (int tick = 0; tick < 200 && basketball().game().state() != ShotState::Ready; ++tick)
            app.wait(20ms);
        ASSERT_EQ(basketball().game().state(), ShotState::Ready);
    }

    // The flick through the window: the press on the ball, a tick of the pointer at each step, the release.
    void flick(Flick flick, const QString& photo = {})
    {
        QTest::mousePress(&window(), Qt::LeftButton, {}, inWindow(flick.ball));
        app.wait(20ms);
        for (int tick = 1; tick <= flick.ticks; ++tick) {
            const double f = double(tick) / flick.ticks;
            const arcade::Point at{flick.ball.x + (flick.release.x - flick.ball.x) * f,
                                   flick.ball.y + (flick.release.y - flick.ball.y) * f};
            QTest::mouseMove(&window(), inWindow(at));
            app.wait(20ms);
        }
        QTest::mouseRelease(&window(), Qt::LeftButton, {}, inWindow(flick.release));
        app.wait(20ms);
        if (!photo.isEmpty()) {
            app.wait(300ms);
            photograph(photo);
        }
        app.wait(3s);
    }

    void photograph(const QString& name) { ArcadeJourney::photograph(name, 300ms); }

    int effects(const char* name) const { return int(app.speaker.effects.count(name)); }
};

// Five flicks of 0.32 s released over the ring, the first seen in flight; then the reset button leaves.
TEST_F(BasketballJourney, AScriptedPlayerScoresAndTheResetButtonLeavesOnce)
{
    for (int shot = 0; shot < 5; ++shot) {
        waitUntilReady();
        if (shot == 0)
            photograph("basketball-ready");
        flick(arcade::basketball::flickAtRing(basketball().game(), 16), shot == 1 ? "basketball-flight" : "");
    }
    EXPECT_GE(basketball().score(), 4);
    EXPECT_EQ(effects("basketball_goal"), basketball().score());
    EXPECT_EQ(effects("basketball_shot"), 5);
    EXPECT_EQ(app.item("basketballScore")->property("text"), QString("SCORE %1").arg(basketball().score()));
    EXPECT_TRUE(app.item("basketballPower")->property("text").toString().endsWith("8.914"));
    photograph("basketball-scored");
    app.click("basketballReset");
    expectRecordedOnce(ExitType::LeftByUser);
}

TEST_F(BasketballJourney, EscapeLeavesBeforePlayBeginsAndInPlayAsTheExitButtonDoes)
{
    app.wait(400ms);
    app.pressKey(Qt::Key_Escape);
    expectRecordedOnce(ExitType::LeftByUser);

    begin();
    waitUntilReady();
    app.pressKey(Qt::Key_Escape);
    expectRecordedOnce(ExitType::LeftByUser);

    begin();
    waitUntilReady();
    app.click("arcadeExit");
    expectRecordedOnce(ExitType::LeftByUser);
}

// A press on a button is never a touch of the ball, nor does the ball lying under the exit count.
TEST_F(BasketballJourney, APressOnTheSoundButtonIsNoShot)
{
    waitUntilReady();
    app.click("arcadeSound");
    app.wait(200ms);
    EXPECT_EQ(basketball().game().state(), ShotState::Ready);
    flick(arcade::basketball::flickAtRing(basketball().game(), 14));
    EXPECT_EQ(effects("basketball_shot"), 0) << "the game is quiet";
    EXPECT_EQ(basketball().game().shotPower(),
              basketball().game().power(0.28, basketball().game().settings()));
    app.click("arcadeExit");
    expectRecordedOnce(ExitType::LeftByUser);
}

// The app closed in mid-play, with balls in flight: the 3D page ends first, then its screen, while the app
// that the screen uses still stands (it once ended later, in whatever came next, and broke the heap).
TEST_F(BasketballJourney, TheAppClosesInMidPlay)
{
    waitUntilReady();
    flick(arcade::basketball::flickAtRing(basketball().game(), 16));
    EXPECT_EQ(openScreen(app), u"BasketBallShooting");
}

} // namespace
} // namespace oskelund::test
