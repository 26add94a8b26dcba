/*
 * Plays the tower stages with simulated clicks and keys while reading the state of the rules
 * straight from the open screen. A stage is opened and its name kept, then a loop compares the
 * moving block with the top of the tower, clicks when the two stand as wanted and lets one tick
 * pass. Every such loop has to wait on each turn, because the game does not go on otherwise. The
 * tests then check the score, the counters in the preferences and the single play time record that
 * leaving a stage must make.
 */
#include "ArcadeJourney.h"
#include "playtime/arcade/ArcadeKeys.h"
#include "playtime/arcade/screens/TowerScreen.h"

namespace oskelund::test {
namespace {

using namespace std::chrono_literals;
using arcade::tower::Phase;

// Tower building through the real window, on the manual clock: each wait of 20 ms is one tick of the rules.
class TowerJourney : public testing::Test, public ArcadeJourney {
protected:
    void begin(const QString& stage)
    {
        // playing() compares the open screen with this name, so it has to be set before a round is
        // built.
        m_stage = stage;
        open(stage);
    }

    // Looked up on each call instead of being kept, since a test may open one stage after another.
    TowerScreen& tower() { return app.screen<TowerScreen>(); }
    const arcade::tower::TowerGame& game() { return tower().game(); }
    bool playing() { return openScreen(app) == m_stage; }

    QPoint centreOf(const QString& item)
    {
        // The item must exist, as the result is not checked. Scene coordinates are those of the
        // window, which is what QTest::mouseClick expects.
        const QQuickItem* found = app.item(item);
        return found->mapToScene({found->width() / 2, found->height() / 2}).toPoint();
    }
    // The play area, away from the buttons and the score.
    QPoint playArea() { return centreOf("playArea") + QPoint(0, 200); }

    // How far the moving block stands off the top of the tower along its way, after the coming tick.
    double offset()
    {
        // Both this and the block's use below need a moving block: callers check moving() first or
        // know that there is one.
        const auto& moving = game().moving();
        const auto& top = game().tower().back();
        return game().moveDirection() == 1 ? moving->centre.x - top.centre.x
                                           : moving->centre.z - top.centre.z;
    }

    // One tick, with a click on the play area when the block is within reach of `aim`.
    void tickAiming(double aim, double reach)
    {
        // The order of the conditions matters: offset() reads the moving block, so it may only be
        // called once moving() is known to hold one.
        if (game().phase() == Phase::Playing && !game().starting() && game().moving() &&
            std::abs(offset() - aim) < reach)
            QTest::mouseClick(&window(), Qt::LeftButton, {}, playArea());
        // The tick passes whether or not there was a click; without it the callers' loops would
        // look at the same state for ever.
        app.wait(20ms);
    }

    // Builds `perfect` blocks straight on top, a few off-centre, and then lets one miss.
    void buildRound(int perfect)
    {
        // Kept so that the loop also ends if the game has already gone on to another round. With
        // `perfect` = 3, scores 0 to 2 aim at the centre, 3 and 4 aim 0.2 off, and at 5 the click
        // comes 0.9 to 1.3 off, on whichever side the block is.
        const int round = game().round();
        while (playing() && game().round() == round && game().phase() == Phase::Playing) {
            if (game().score() < perfect)
                tickAiming(0, 0.05);
            else if (game().score() < perfect + 2)
                tickAiming(0.2, 0.03);
            else
                tickAiming(game().moving() && offset() > 0 ? 1.1 : -1.1, 0.2);
        }
    }

    // This name hides the base's photograph(), so the call has to be qualified to reach the one
    // that takes a time.
    void photograph(const QString& name) { ArcadeJourney::photograph(name, 800ms); }

    QString m_stage;
};

// Rounds ask for 3, 4, 5 and 6 perfect blocks in turn, and each adds two off-centre ones before
// the miss, so the best score is 6 + 2 = 8. The miss of round index 14 puts the counter back to 0,
// and the stage closes by itself.
TEST_F(TowerJourney, AScriptedBuilderScoresThroughFifteenRoundsAndTheFifteenthEndsThePlayTime)
{
    app.preferences().set(keys::towerGameOvers, 0);
    begin("STK_Level4");
    int best = 0;
    for (int round = 0; round < 15 && playing(); ++round) {
        buildRound(3 + round % 4);
        ASSERT_EQ(game().phase(), Phase::Falling) << "round " << round;
        const int score = game().score();
        best = std::max(best, score);
        EXPECT_EQ(app.preferences().get(keys::towerGameOvers), round == 14 ? 0 : round + 1)
            << "counted at the miss";
        EXPECT_EQ(app.preferences().get(keys::arcadeHighScore("STK_Level4")), best) << "kept at once";
        // The panel has to appear during the second of the two waits: it must be absent after this
        // one and present after the 600 ms that follow.
        app.wait(500ms);
        if (round == 2)
            photograph("tower-missed");
        EXPECT_EQ(app.item("arcadeGameOver"), nullptr) << "the missed block falls first";
        app.wait(600ms);
        ASSERT_NE(app.item("arcadeGameOver"), nullptr) << "then the panel shows";
        EXPECT_EQ(tower().scoreText(), "SCORE " + QString::number(score));
        EXPECT_EQ(tower().highScoreText(), "HIGH SCORE " + QString::number(best));
        if (round == 2)
            photograph("tower-panel");
        // Ends when the next round can be played or, after the fifteenth, when the stage is no
        // longer open. playing() is asked first so that the game is not read once its screen has
        // gone.
        while (playing() && game().phase() != Phase::Playing)
            app.wait(20ms);
    }
    EXPECT_EQ(best, 8);
    expectRecordedOnce(ExitType::Finished);
}

TEST_F(TowerJourney, ClicksOnTheButtonsNeverDropABlock)
{
    begin("STK_Level1");
    app.wait(1500ms);
    const auto before = game().tower().size();
    // Emptied here so that the check below sees only the sounds made after this point.
    app.speaker.effects.clear();
    ASSERT_TRUE(tower().soundOn());
    QTest::mouseClick(&window(), Qt::LeftButton, {}, centreOf("arcadeSound"));
    app.wait(100ms);
    EXPECT_FALSE(tower().soundOn());
    EXPECT_EQ(app.preferences().get(keys::arcadeSoundVolume), 0);
    EXPECT_TRUE(app.speaker.music.isEmpty());
    QTest::mouseClick(&window(), Qt::LeftButton, {}, centreOf("arcadeSound"));
    app.wait(100ms);
    EXPECT_TRUE(tower().soundOn());
    EXPECT_EQ(game().tower().size(), before);
    EXPECT_TRUE(game().moving());
    EXPECT_TRUE(app.speaker.effects.isEmpty()) << "nothing was cut or dropped";

    QTest::mouseClick(&window(), Qt::LeftButton, {}, centreOf("arcadeExit"));
    app.wait(100ms);
    // Leaving by the button is not a miss, so it does not count as a game over.
    EXPECT_EQ(app.preferences().get(keys::towerGameOvers), 0);
    expectRecordedOnce(ExitType::LeftByUser);
}

// The same key gives two different records: 500 ms after opening, the user chose to leave; after 3
// s, the play time counts as finished.
TEST_F(TowerJourney, EscapeLeavesOnceAsTheUsersChoiceAtTheStartAndAsFinishedInPlay)
{
    begin("STK_Level2");
    app.wait(500ms);
    app.pressKey(Qt::Key_Escape);
    app.wait(100ms);
    expectRecordedOnce(ExitType::LeftByUser);

    begin("STK_Level2");
    app.wait(3s);
    app.pressKey(Qt::Key_Escape);
    app.wait(100ms);
    expectRecordedOnce(ExitType::Finished);
}

TEST_F(TowerJourney, EveryStageIsBuiltOnInView)
{
    for (int stage = 1; stage <= 9; ++stage) {
        const QString name = "STK_Level" + QString::number(stage);
        begin(name);
        // The blocks placed at scores 0, 3 and 6 go about 0.15 off the one below, the other six
        // nearly straight, so the tower leans a little as it grows.
        while (playing() && game().score() < 9)
            tickAiming(game().score() % 3 ? 0 : 0.15, game().score() % 3 ? 0.05 : 0.03);
        // Lets the tenth block move at least 0.5 away from the top without a click, so that it
        // stands apart in the photograph and the score stays at 9.
        while (std::abs(offset()) < 0.5)
            app.wait(20ms);
        EXPECT_EQ(game().score(), 9) << name.toStdString();
        photograph("tower-" + name);
        app.pressKey(Qt::Key_Escape);
        app.wait(100ms);
        expectRecordedOnce(ExitType::Finished);
    }
}

} // namespace
} // namespace oskelund::test
