#include "ArcadeJourney.h"
#include "playtime/arcade/ArcadeKeys.h"
#include "playtime/arcade/screens/ChaseScreen.h"

namespace oskelund::test {
namespace {

using namespace std::chrono_literals;
namespace chase = arcade::chase;

class ChaseJourney : public testing::TestWithParam<QString>, public ArcadeJourney {
protected:
    void openTrack(int gameOvers = 0)
    {
        app.preferences().set(keys::carChaseGameOvers, gameOvers);
        open(GetParam());
    }
    ChaseScreen& chase() { return app.screen<ChaseScreen>(); }
    void shot(const QString& name) { photograph(GetParam() + '_' + name); }
};

TEST_P(ChaseJourney, AScriptedDriverScoresCrashesAndItsLastGameOverIsRecordedOnce)
{
    openTrack(chase::gameOversToFinish - 1);
    app.wait(200ms);
    shot("shop");
    app.click("chaseNextCar");
    app.wait(1s);
    EXPECT_EQ(app.item("chaseSelect")->findChild<QQuickItem*>()->property("text"), "500$");
    shot("locked");
    app.click("chaseSelect");
    app.wait(40ms);
    EXPECT_EQ(chase().phase(), int(chase::Phase::Choosing)) << "no money, no car";
    app.click("chasePreviousCar");
    app.wait(40ms);
    app.click("chaseSelect");
    app.wait(3s);
    // A weave, left and right, until chasers are about.
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Left, Qt::Key_Right}) {
        QTest::keyPress(&window(), key);
        app.wait(2500ms);
        QTest::keyRelease(&window(), key);
        app.wait(500ms);
    }
    shot("driving");
    EXPECT_GT(chase().score(), 12);
    // Round and round: the chasers come, and ram the car until it is wrecked.
    QQuickWindow& held = window();
    QTest::keyPress(&held, Qt::Key_Left);
    for (int i = 0; i < 120 && openScreen(app) == GetParam(); ++i)
        app.wait(5s);
    QTest::keyRelease(&held, Qt::Key_Left);
    expectRecordedOnce(ExitType::Finished);
    EXPECT_GT(app.preferences().get(keys::arcadeMoney), 4);
    EXPECT_EQ(app.preferences().get(keys::carChaseGameOvers), chase::gameOversToFinish - 1);
}

TEST_P(ChaseJourney, EscapeLeavesFromTheShopFromPlayAndAfterACrashRecordedOnce)
{
    for (const int crashes : {0, 1, 2}) {
        openTrack(3);
        if (crashes > 0) {
            app.click("chaseSelect");
            QQuickWindow& held = window();
            QTest::keyPress(&held, Qt::Key_Left);
            for (int i = 0; i < 600 && chase().phase() != int(chase::Phase::Over); ++i)
                app.wait(1s);
            QTest::keyRelease(&held, Qt::Key_Left);
            if (crashes == 2)
                shot("over");
            // On the first round the back key comes on the panel; on the next, once the car is driving.
            if (crashes == 1) {
                app.click("chasePlayAgain");
                app.wait(40ms);
                shot("again");
                app.click("chaseSelect");
                app.wait(3s);
            }
        }
        app.pressKey(Qt::Key_Escape);
        app.wait(40ms);
        app.pressKey(Qt::Key_Escape);
        // Through the end transition and home, never to another track.
        expectRecordedOnce(ExitType::LeftByUser);
        EXPECT_EQ(app.preferences().get(keys::carChaseGameOvers), 3 + (crashes > 0)) << crashes;
    }
}

TEST_P(ChaseJourney, WithItsSoundOffTheChaseIsQuietAndAPuzzleStillSpeaks)
{
    app.preferences().set(keys::arcadeSoundVolume, 0.0); // as another arcade game left it
    openTrack();
    app.click("chaseSelect");
    app.wait(3s);
    EXPECT_TRUE(app.speaker.effects.filter("chase_").isEmpty());
    app.click("arcadeSound");
    app.click("arcadeSound");
    app.click("arcadeSound");
    app.wait(3s);
    EXPECT_FALSE(app.speaker.music.isEmpty()) << "switched on, the chase has its music";
    app.click("arcadeSound");
    app.wait(1s);
    EXPECT_TRUE(app.speaker.music.isEmpty());
    app.click("arcadeExit");
    expectRecordedOnce(ExitType::LeftByUser);
    expectAPuzzleStillSpeaks();
}

INSTANTIATE_TEST_SUITE_P(Tracks, ChaseJourney, testing::Values("ECCGame", "ECCGameTerrain", "ECCGameCity"));

} // namespace
} // namespace oskelund::test
