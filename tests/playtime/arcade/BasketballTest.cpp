/*
 * Plays the basketball game without a screen, one step per tick, and checks its shots, balls and
 * exits. A typical test waits until a ball is ready, feeds in the steps of a flick, lets the ball
 * fly for a while and then reads the state, score or power. The order matters, because a flick
 * needs a waiting ball. The ways out are listed at the end as cases for the checks shared by the
 * arcade games.
 */
#include "ArcadeChecks.h"
#include "Flick.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace oskelund::arcade::basketball {
namespace {

void stepUntilReady(Basketball& game)
{
    // Five hundred ticks are 10 s, a bound that keeps a game which never gets ready from hanging
    // the test. The assertion after the loop leaves only this helper, so the caller runs on after
    // a failure.
    for (int tick = 0; tick < 500 && game.state() != ShotState::Ready; ++tick)
        game.step({});
    ASSERT_EQ(game.state(), ShotState::Ready);
}

void play(Basketball& game, Flick flick)
{
    // Stops right after the flick's last step, so the caller sees the state that step left behind.
    while (!flick.over())
        game.step(flick.next());
}

// With no input the default 150 ticks give a ball 3 s to fly and come down.
void settle(Basketball& game, int ticks = 150)
{
    for (int tick = 0; tick < ticks; ++tick)
        game.step({});
}

Vec3 readOut(const QString& text)
{
    // A missing or unreadable part becomes 0, so a malformed text shows up as a wrong direction
    // and not as a crash.
    const QStringList parts = text.split(", ");
    return {parts.value(0).toDouble(), parts.value(1).toDouble(), parts.value(2).toDouble()};
}

TEST(Basketball, AQuickerFlickShootsHarderBetweenTheSlowestAndTheQuickest)
{
    const Settings settings = Settings::standard();
    // Power falls in a straight line from 12 at 0.2 s to 3 at 0.55 s and stays level outside that
    // span. At 0.27 s it is 12 - 9 * 0.07 / 0.35 = 10.2; the 0.28 s flick played below gives 9.943
    // the same way.
    const struct {
        double seconds, power;
    } flicks[] = {{0.1, 12}, {0.2, 12}, {0.27, 10.2}, {0.375, 7.5}, {0.55, 3}, {0.9, 3}};
    for (const auto& flick : flicks)
        EXPECT_NEAR(Basketball::power(flick.seconds, settings), flick.power, 1e-9) << flick.seconds << " s";

    // Through the game: fourteen ticks of flick are 0.28 s.
    Basketball game;
    stepUntilReady(game);
    play(game, flickAtRing(game, 14));
    EXPECT_EQ(game.powerText(), "9.943");
}

TEST(Basketball, ANewBallStartsOneUnitBehindTheShootingPointAndRollsUpToWaitThere)
{
    Settings settings = Settings::standard();
    settings.shotPoint = {1.5, settings.ballRadius, -0.5};
    settings.shotTurn = Quat::around({0, 1, 0}, 40);
    settings.courtTilt = 0; // so that the point lies on the floor
    Basketball game(settings);
    while (game.starting())
        game.step({});
    // The first ball is there one step after the start delay has run out.
    game.step({});
    ASSERT_EQ(game.balls().size(), 1u);
    // A tick or two of rolling from its start, along the shooting point's forward.
    const Vec3 forward = settings.shotTurn.forward();
    // Measured from the start point, one unit behind the shooting point. The dot product is the
    // way rolled forward, and the length of the cross product is how far the ball strayed
    // sideways.
    const Vec3 rolled = game.balls()[0].position - (settings.shotPoint - forward);
    EXPECT_GT(dot(rolled, forward), 0);
    EXPECT_LT(dot(rolled, forward), 0.1);
    EXPECT_LT(cross(rolled, forward).length(), 0.01);

    stepUntilReady(game);
    EXPECT_LT((game.balls()[0].position - settings.shotPoint).length(), 1e-3);
    settle(game, 50);
    EXPECT_LT((game.balls()[0].position - settings.shotPoint).length(), 1e-3) << "held still while it waits";
}

TEST(Basketball, FlicksReleasedOverTheRingScoreAndTheOldestBallsAreClearedAway)
{
    Basketball game;
    int goals = 0;
    for (int shot = 1; shot <= 10; ++shot) {
        stepUntilReady(game);
        // Flicks of 0.28 to 0.38 s: a ball now and then glances off another, or scores twice.
        play(game, flickAtRing(game, 14 + shot % 6));
        settle(game);
        for (Sound sound : game.takeSounds())
            goals += sound == Sound::Goal;
    }
    EXPECT_GE(game.score(), 8);
    EXPECT_EQ(goals, game.score()) << "a sound for each";
    EXPECT_LE(game.balls().size(), std::size_t(game.settings().mostBalls) + 1);
    EXPECT_FALSE(game.exit()) << "there is no end";
}

TEST(Basketball, ATouchWithoutMovementWaitsAndTheFlickTimeStartsWhenThePointerMoves)
{
    Basketball game;
    stepUntilReady(game);
    const Point ball = seen(game, game.settings().shotPoint);
    // The touch is pressed and released on one spot, so it takes the ball without starting a
    // flick.
    game.step({.fire = true, .pointer = ball, .pressed = true, .held = true});
    game.step({.pointer = ball, .released = true});
    settle(game, 100);
    EXPECT_EQ(game.state(), ShotState::Ready) << "not shot";
    EXPECT_EQ(game.shotPower(), 0);

    // Two seconds later the pointer moves: the flick begins then, and its release after 0.2 s is quick.
    const Point ring = seen(game, Basketball::ringCentre(game.settings()));
    // No button is held here: the earlier touch still counts, and movement alone begins the flick.
    game.step({.pointer = ring});
    EXPECT_EQ(game.state(), ShotState::DirectionAndPower);
    // Nine held ticks and the release make ten ticks after the start, or 0.2 s, the longest flick
    // that still has full power.
    for (int tick = 0; tick < 9; ++tick)
        game.step({.pointer = ring, .held = true});
    game.step({.pointer = ring, .released = true});
    EXPECT_EQ(game.state(), ShotState::Charging);
    EXPECT_NEAR(game.shotPower(), 12, 1e-9);
}

TEST(Basketball, ATouchBesideTheBallTakesItButOneFarFromItDoesNothing)
{
    Basketball game;
    stepUntilReady(game);
    const Point ball = seen(game, game.settings().shotPoint);
    // A touch shows its effect only when the pointer moves, so each press is followed by a small
    // move. The press 0.6 away is ignored, the one 0.08 away takes the ball.
    game.step({.fire = true, .pointer = Point{ball.x + 0.6, ball.y}, .pressed = true, .held = true});
    game.step({.pointer = Point{ball.x + 0.7, ball.y}, .held = true});
    EXPECT_EQ(game.state(), ShotState::Ready);
    game.step({.fire = true, .pointer = Point{ball.x + 0.08, ball.y}, .pressed = true, .held = true});
    game.step({.pointer = Point{ball.x + 0.1, ball.y}, .held = true});
    EXPECT_EQ(game.state(), ShotState::DirectionAndPower);
}

// Holds a flick until the shooter gives up on it, releasing on tick `releaseAt` if it comes first.
int holdFlick(Basketball& game, int releaseAt)
{
    // Two steps of the flick bring the game to DirectionAndPower; after that the pointer rests at
    // the release point. The count goes up once more after the step that ends the flick, so the
    // result is one more than that step's number: a flick ended by step 1 gives 2.
    stepUntilReady(game);
    Flick flick = flickAtRing(game);
    game.step(flick.next());
    game.step(flick.next());
    int held = 1;
    for (; game.state() == ShotState::DirectionAndPower; ++held)
        game.step({.pointer = flick.release, .held = held < releaseAt, .released = held == releaseAt});
    return held;
}

TEST(Basketball, AFlickHeldTooLongLosesItsBallButOneReleasedOnThatVeryTickIsShot)
{
    Basketball lost;
    const int timeout = holdFlick(lost, 1'000'000);
    // At 0.02 s a tick this allows 248 to 252.
    EXPECT_NEAR(timeout * tickSeconds, 5, 0.05);
    EXPECT_TRUE(lost.balls().empty()) << "the ball is gone";
    EXPECT_EQ(lost.shotPower(), 0);
    lost.step({});
    ASSERT_EQ(lost.balls().size(), 1u) << "and a new one rolls in";

    Basketball kept;
    // The last step of the lost flick had the number timeout - 1, so releasing there puts the
    // release and the timeout on the same tick. The release has to win.
    EXPECT_EQ(holdFlick(kept, timeout - 1), timeout);
    EXPECT_EQ(kept.shotPower(), 3) << "the slowest shot";
    ASSERT_EQ(kept.balls().size(), 1u);
    // Shots fly towards negative z, so a ball on its way has a smaller z than the shooting point.
    EXPECT_GT(kept.settings().shotPoint.z - kept.balls()[0].position.z, 0.01) << "on its way";
}

TEST(Basketball, TheDirectionIsReadOutInTheShootersOwnFrame)
{
    Settings settings = Settings::standard();
    // The camera is turned about two axes, since with an unturned one the shooter's frame and the
    // world's would be the same.
    settings.camera.rotation = Quat::fromEuler(-25, 35, 0);
    Basketball game(settings);
    stepUntilReady(game);
    play(game, {seen(game, settings.shotPoint), {0.4, 0.3}, 12});
    const Vec3 local = readOut(game.directionText());
    const Vec3 world = settings.camera.rotation.rotate(local);
    EXPECT_LT((world - game.direction()).length(), 0.01) << qPrintable(game.directionText());
    // The angles negated would be another direction altogether.
    EXPECT_GT((Quat::fromEuler(25, -35, 0).rotate(game.direction()) - local).length(), 0.05);
}

// The back key (which the reset button presses) and the exit button leave at any time, as the user's
// choice: the game has no end of its own. A moment of negative seconds is in the middle of a flick.
Moment basketballAfter(double seconds)
{
    // Builds a new game on each call, so no case sees what another one did.
    return [seconds] {
        auto game = std::make_shared<Basketball>();
        if (seconds < 0) {
            stepUntilReady(*game);
            Flick flick = flickAtRing(*game);
            game->step(flick.next());
            game->step(flick.next());
        }
        for (int tick = 0; tick < ticksIn(seconds); ++tick)
            game->step({});
        return game;
    };
}

std::vector<WayOut> basketballWaysOut()
{
    std::vector<WayOut> ways = waysOutInTheDelayAndInPlay(basketballAfter, 4, ExitType::LeftByUser);
    // The flick's first two steps have been played by then, so the key comes while direction and
    // power are still being chosen.
    ways.push_back({"back key while flicking", basketballAfter(-1), {.cancel = true}, ExitType::LeftByUser});
    return ways;
}

INSTANTIATE_TEST_SUITE_P(Basketball, WaysOut, testing::ValuesIn(basketballWaysOut()), WaysOut::name);

} // namespace
} // namespace oskelund::arcade::basketball
