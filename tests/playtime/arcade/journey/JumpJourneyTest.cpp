#include "ArcadeJourney.h"
#include "playtime/arcade/ArcadeKeys.h"
#include "playtime/arcade/jump/Planner.h"
#include "playtime/arcade/screens/JumpScreen.h"

namespace oskelund::test {
namespace {

using namespace std::chrono_literals;
using arcade::jump::Phase;

// Jump by colour through the real window.
class JumpJourney : public testing::Test, public ArcadeJourney {
protected:
    JumpJourney() { begin(); }

    void begin()
    {
        app.preferences().set(keys::jumpGameOvers, 0);
        open(QString::fromUtf16(JumpScreen::screen));
    }

    JumpScreen& jump() { return app.screen<JumpScreen>(); }
    void tap() { ArcadeJourney::tap({0.5, 0.6}); }
    void photograph(const QString& name) { ArcadeJourney::photograph(name, 450ms); }

    int jumpEffects() const { return int(app.speaker.effects.count("jump_jump")); }
    // A hand that rests a moment before it reaches for the shop.
    void openTheShop()
    {
        while (!jump().rested())
            app.wait(100ms);
        app.click("jumpOpenShop");
    }
};

// Taps about three times a second, as an eager player does: it takes the coins over the ground and climbs
// until it meets a part of another colour. At the first game over it looks into the shop.
TEST_F(JumpJourney, AScriptedPlayerScoresKeepsEachRoundAndTheThirtiethGameOverFinishes)
{
    int rounds = 0, scored = 0, best = 0, counted = 0;
    bool shopped = false, photographed = false, photographedDeath = false, photographedStart = false;
    Duration played{};
    while (openScreen(app) == u"CSGGame" && played < 15min) {
        const Phase phase = jump().game().phase();
        if (phase == Phase::Playing && !jump().starting() && rounds == 0 && played > 1500ms &&
            !photographedStart) {
            photograph("jump-start");
            photographedStart = true;
        }
        if (phase == Phase::Dying && rounds == 2 && !photographedDeath) {
            app.wait(100ms);
            photograph("jump-death");
            photographedDeath = true;
        }
        if (phase == Phase::Playing && !jump().starting()) {
            if (rounds >= 1 && !photographed && jump().game().ball().position.y > 6.5) {
                photograph("jump-play");
                photographed = true;
            }
            tap();
            app.wait(340ms);
            played += 340ms;
            continue;
        }
        if (phase == Phase::Panel && app.preferences().get(keys::jumpGameOvers) != counted) {
            counted = app.preferences().get(keys::jumpGameOvers);
            ++rounds;
            scored += jump().score();
            best = std::max(best, jump().score());
            EXPECT_EQ(app.preferences().get(keys::jumpGameOvers), rounds % 30)
                << "kept before the next round";
            EXPECT_EQ(app.preferences().get(keys::arcadeMoney), scored);
            EXPECT_EQ(app.preferences().get(keys::arcadeHighScore("CSGGame")), best);
            EXPECT_EQ(app.item("arcadePanelScore")->property("text"),
                      QString("SCORE %1").arg(jump().score()));
            EXPECT_EQ(app.item("arcadePanelHighScore")->property("text"), QString("HIGH SCORE %1").arg(best));
            if (!shopped) {
                photograph("jump-panel");
                openTheShop();
                ASSERT_TRUE(app.item("jumpShop"));
                app.wait(5s);
                EXPECT_EQ(jump().game().phase(), Phase::Shop) << "the next round waits for the shop";
                photograph("jump-shop");
                app.click("jumpLook5");
                EXPECT_EQ(app.preferences().get(keys::arcadeMoney), scored) << "too dear yet";
                app.click("jumpCloseShop");
                shopped = true;
                EXPECT_TRUE(jump().starting());
            }
        }
        app.wait(300ms);
        played += 300ms;
    }
    EXPECT_EQ(rounds, 30);
    EXPECT_GT(scored, 30) << "the player takes coins";
    EXPECT_EQ(app.preferences().get(keys::jumpGameOvers), 0);
    expectRecordedOnce(ExitType::Finished);
}

// A player who only ever taps, fast or slowly, and goes on tapping through every game over, right where the
// panel's shop button shows: the taps are the game's, and the game goes on round after round.
TEST_F(JumpJourney, APlayerTappingOnThroughTheGameOversNeverLandsInTheShop)
{
    for (const auto pause : {340ms, 600ms}) {
        SCOPED_TRACE(pause.count());
        begin();
        int rounds = 0;
        bool wasPanel = false;
        for (Duration played{}; rounds < 3 && played < 3min; played += pause) {
            const QQuickItem* shopButton = app.item("jumpOpenShop");
            if (shopButton && shopButton->isVisible())
                QTest::mouseClick(&window(), Qt::LeftButton, {},
                                  shopButton->mapToScene(shopButton->boundingRect().center()).toPoint());
            else
                tap();
            app.wait(pause);
            ASSERT_NE(jump().game().phase(), Phase::Shop) << "after round " << rounds;
            const bool panel = jump().game().phase() == Phase::Panel;
            rounds += panel && !wasPanel;
            wasPanel = panel;
        }
        EXPECT_EQ(rounds, 3) << "the rounds go on";
        app.click("arcadeExit");
        expectRecordedOnce(ExitType::LeftByUser);
    }
}

// Wherever a finger taps to jump, on the column of play, lies no button: the ball shop's way in, the sound
// and the exit stand beside it, in a wide window, a square one and a tall one alike.
TEST_F(JumpJourney, NoButtonLiesOnTheColumnWhereATapJumps)
{
    for (const QSize size :
         {QSize(1024, 768), QSize(1280, 720), QSize(800, 800), QSize(768, 1024), QSize(640, 480)}) {
        SCOPED_TRACE(testing::Message() << size.width() << 'x' << size.height());
        begin();
        window().resize(size);
        for (Duration played{}; jump().game().phase() != Phase::Panel && played < 1min; played += 340ms) {
            tap();
            app.wait(340ms);
        }
        ASSERT_EQ(jump().game().phase(), Phase::Panel);
        const QQuickItem* column = app.item("jumpColumn");
        const QRectF play = column->mapRectToScene(column->boundingRect());
        EXPECT_GE(play.height(), 0.6 * size.height()) << "the play keeps most of the window";
        for (const QString name : {"jumpOpenShop", "arcadeSound", "arcadeExit"}) {
            const QQuickItem* button = app.item(name);
            ASSERT_TRUE(button) << name.toStdString();
            const QRectF area = button->mapRectToScene(button->boundingRect());
            EXPECT_FALSE(area.intersects(play)) << name.toStdString() << " lies on the column";
            EXPECT_TRUE(QRectF(QPointF(), QSizeF(size)).contains(area))
                << name.toStdString() << " is cut off";
        }
        ArcadeJourney::photograph(QStringLiteral("jump-panel-%1x%2").arg(size.width()).arg(size.height()),
                                  450ms);
        app.click("arcadeExit");
        expectRecordedOnce(ExitType::LeftByUser);
    }
}

TEST_F(JumpJourney, EscapeAndTheExitButtonLeaveBeforePlayBeginsAndTheBackKeyFinishesInPlay)
{
    expectBothWaysOutInTheStartDelay([this] { begin(); });

    begin();
    app.wait(2s);
    app.pressKey(Qt::Key_Escape);
    expectRecordedOnce(ExitType::Finished);
    EXPECT_EQ(app.preferences().get(keys::jumpGameOvers), 0) << "leaving counts no game over";
}

TEST_F(JumpJourney, TapsOnTheButtonsAreNoJumpsAndTheGamesSoundOffStillLetsAPuzzleSpeak)
{
    EXPECT_EQ(app.speaker.music, "jump_music");
    app.wait(1500ms);
    tap();
    app.wait(40ms);
    EXPECT_GT(jump().game().ball().position.y, 0);
    EXPECT_EQ(jumpEffects(), 1);

    app.wait(2s); // back on the ground
    app.click("arcadeSound");
    app.wait(40ms);
    EXPECT_EQ(jump().game().ball().position.y, 0) << "a tap on the sound button is not a jump";
    EXPECT_EQ(app.speaker.music, "");
    tap();
    app.wait(40ms);
    EXPECT_GT(jump().game().ball().position.y, 0);
    EXPECT_EQ(jumpEffects(), 1) << "the game is quiet";
    app.click("arcadeExit");
    expectRecordedOnce(ExitType::LeftByUser);

    expectAPuzzleStillSpeaks();
}

// Through the window, the careful player of the rules' tests climbs far, and what it sees is photographed.
TEST_F(JumpJourney, ACarefulPlayerClimbsThroughTheSectionsAndBuysALookForTheNextRound)
{
    app.preferences().set(keys::arcadeMoney, 30);
    for (int tick = 0; tick < 50 * 45 && jump().game().phase() == Phase::Playing; ++tick) {
        if (arcade::jump::carefulPlayer(jump().game()).fire)
            tap();
        app.wait(20ms);
        if (tick % (50 * 9) == 50 * 9 - 1)
            photograph(QStringLiteral("jump-climb-%1").arg(tick / (50 * 9)));
    }
    EXPECT_EQ(jump().game().phase(), Phase::Playing) << "the careful player is still in play";
    EXPECT_GT(jump().score(), 5);
    EXPECT_GT(jump().game().ball().position.y, 40);

    while (jump().game().phase() != Phase::Panel) // it stops tapping and falls out of the view
        app.wait(100ms);
    const int money = app.preferences().get(keys::arcadeMoney);
    openTheShop();
    app.click("jumpLook1");
    EXPECT_EQ(app.preferences().get(keys::arcadeMoney), money - 10);
    app.click("jumpCloseShop");
    const QString ball = jump().sprites()->data(jump().sprites()->index(0), Qt::UserRole).toString();
    EXPECT_TRUE(ball.contains("jump_ball_1_")) << ball.toStdString();
}

} // namespace
} // namespace oskelund::test
