/*
 * Flies whole games tick by tick without a window and checks score, lives, speed, the next ring
 * and how the play time ends. The controls come either from a scripted pilot, which reads the
 * game's state before each step, or from fixed values repeated for some seconds. Tests about
 * crashes, limits or timing fly over ground without random scenery, so that only the trees they
 * place can hurt the bird. The last two tests look at the ground alone: how its pieces are reused,
 * and how high its scenery reaches.
 */
#include "ArcadeChecks.h"
#include "playtime/arcade/Runner.h"
#include "playtime/arcade/flight/FlightGame.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace oskelund::arcade::flight {
namespace {

// Where a held pointer steers the bird by `turn`: the inverse of the game's own rule.
Point pointerFor(Point turn)
{
    // The point {0.5, 0.7} asks for no turn. A turn of 1 to the right gives x = 1, the right edge,
    // and an upward turn of 0.98 gives y = 0.7 - 0.7 = 0, the top edge.
    return {0.5 + turn.x / 2, 0.7 - turn.y / 1.4};
}

// Holds the pointer so that the bird arrives at the ring's middle when it reaches its plane, as a steady
// hand would. With `away` it steers for the other side instead. Over the game's end it rests.
Controls pilot(const FlightGame& game, bool away = false)
{
    if (game.starting())
        return {};
    // Without `rested` the panel's wait never runs out, and a headless run would go on to its tick
    // limit.
    if (game.over())
        return {.rested = true};
    const Bird& bird = game.bird();
    const Vec3 target = game.ring().target;
    // The floor of 0.25 s keeps the divisor below from reaching zero or going negative as the bird
    // comes to the plane: 1 unit ahead at 10 units a second would be 0.1 s and counts as 0.25.
    const double seconds = std::max(0.25, (target.z - bird.position.z) / bird.moveSpeed);
    const double x = away ? -target.x : target.x;
    const double speed = game.settings().turnSpeed;
    // The factor 1.6 steers harder than the distance strictly needs, so the bird is in line early.
    // If half of `turnSpeed` would do, the turn asked for is 0.8; from 0.625 of it upwards the
    // clamp gives 1. The vertical limits keep the pointer on the screen: -0.4 lands at y = 0.986
    // and 0.98 at 0.
    const Point turn{std::clamp((x - bird.position.x) / seconds / speed * 1.6, -1.0, 1.0),
                     std::clamp((target.y - bird.position.y) / seconds / speed * 1.6, -0.4, 0.98)};
    return {.pointer = pointerFor(turn), .held = true};
}

Ground bareGround(std::vector<Scenery> firstPiece = {})
{
    // The pieces are given by hand, so no random source is needed: the first holds the scenery
    // asked for and the other three are empty.
    return Ground({}, {std::move(firstPiece), {}, {}, {}});
}

Scenery tree(double z)
{
    // It stands at x = 0, in the way of a bird that starts there and is not steered.
    return {SceneryKind::Tree, {0, 0, z}, 0, 1, 1.6, 4.5};
}

void run(FlightGame& game, double seconds, const Controls& controls = {})
{
    // The seconds are an upper limit, as the loop stops once the game has an exit. The same
    // controls go in on every tick, so a key meant to count once, like `submit`, is passed to
    // `step` directly.
    for (int i = 0; i < ticksIn(seconds) && !game.exit(); ++i)
        game.step(controls);
}

TEST(FlightGame, AScriptedPilotScoresThenMissesThreeRingsAndThePlayTimeEndsOnce)
{
    FlightGame game(7);
    int rings = 0, deaths = 0, misses = 0;
    std::optional<int> overAt;
    int tick = 0;
    const RunResult result = runHeadless<FlightGame>(
        game,
        [&](const FlightGame& g) {
            // Taking the events changes the game, while the player callback gets it as const. The
            // cast is well defined because `game` itself is not const. The events are taken on
            // every tick, so each is counted once.
            for (const Event event : const_cast<FlightGame&>(g).takeEvents()) {
                rings += event == Event::Passed;
                misses += event == Event::Missed;
                deaths += event == Event::Died;
            }
            if (g.over() && !overAt)
                overAt = tick;
            ++tick;
            // After the twentieth ring the pilot steers away, and the three misses use up the
            // three lives.
            return pilot(g, rings >= 20);
        },
        ticksIn(600));
    EXPECT_EQ(rings, 20);
    EXPECT_EQ(misses, 3);
    EXPECT_EQ(deaths, 1);
    // The score is 1 before any ring is reached. Twenty passes make it 21 and the first two misses
    // 23; the third takes the last life and places no further ring.
    EXPECT_EQ(game.score(), 23) << "every ring placed counts, passed or missed";
    EXPECT_EQ(game.bird().lives, 1) << "the display keeps its last life";
    EXPECT_EQ(result.exit, ExitType::LeftByUser);
    ASSERT_TRUE(overAt);
    // One tick of slack, since the end is noticed in the callback, before the step that follows
    // it.
    EXPECT_NEAR(result.ticks - *overAt, ticksIn(Settings{}.playAgainSeconds), 1)
        << "once the panel's button has waited for a press";
    expectExitKept(game, ExitType::LeftByUser);
}

TEST(FlightGame, ARingIsJudgedWhereTheBirdCrossesItsPlaneHoweverFast)
{
    // The offsets close in on the ring's edge from both sides, 2.95 passing and 3.05 missing, so a
    // judgement that depended on the tick's length would show.
    struct Case {
        double speed, offset;
        bool passes;
    };
    // At 400 units a second the bird moves 8 a tick, farther than the ring is wide.
    const Case cases[] = {{400, 0, true},   {400, 2.9, true},  {400, 3.1, false},
                          {26, 2.95, true}, {26, 3.05, false}, {10, 0, true}};
    for (const Case& c : cases) {
        Settings settings;
        // With both speeds equal the bird cannot get faster after a ring, so the time to the plane
        // stays known.
        settings.moveSpeed = settings.topSpeed = c.speed;
        settings.start = {c.offset, 8, 0};
        FlightGame game(1, settings, bareGround());
        // Long enough for 40 units and a little more: 0.2 s at 400 units a second, 4.1 s at 10.
        run(game, 40 / c.speed + 0.1);
        EXPECT_EQ(game.score(), c.passes ? 2 : 1) << c.speed << " u/s, " << c.offset << " off the middle";
        EXPECT_EQ(game.bird().lives, 3);
        if (!c.passes) {
            run(game, 4);
            EXPECT_EQ(game.bird().lives, 2) << "the miss counts once the protection is over";
            EXPECT_EQ(game.score(), 2);
        }
    }
}

TEST(FlightGame, TheSpeedGrowsWithEveryRingUpToWhereEveryRingCanStillBeReached)
{
    struct Case {
        double topSpeed;
        bool allPassed;
    };
    // The second case lifts the limit and must lose a life somewhere, which shows that the limit
    // is what keeps the rings within reach.
    const Case cases[] = {{Settings{}.topSpeed, true}, {std::numeric_limits<double>::infinity(), false}};
    for (const Case& c : cases) {
        int missed = 0;
        for (std::uint32_t seed = 1; seed <= 3; ++seed) {
            Settings settings;
            settings.topSpeed = c.topSpeed;
            FlightGame game(seed, settings);
            while (game.score() < 50 && !game.over()) {
                const int before = game.score();
                game.step(pilot(game));
                if (game.score() > before && std::isfinite(c.topSpeed)) {
                    // The first ring makes the score 2 and the speed 12, the fifth makes them 6
                    // and 20, until the limit holds. Such whole numbers are exact in a double, so
                    // plain equality will do.
                    ASSERT_EQ(game.bird().moveSpeed, std::min(10.0 + 2 * (game.score() - 1), c.topSpeed));
                }
            }
            // Adds one for a flight that lost any life, not one for each life.
            missed += game.bird().lives < 3;
        }
        EXPECT_EQ(missed == 0, c.allPassed) << "top speed " << c.topSpeed;
    }
}

TEST(FlightGame, AHurtOrMissCostsALifeOutsideTheProtectionAndMovesTheRingOn)
{
    Settings settings;
    settings.start = {0, 2, 0};
    // The ring is far out of reach, so the score can change only through a crash.
    settings.firstRing = {0, 2, 1000};
    // Reached at 2 s, while the start delay and protection last; then at 4.5 s, after them.
    FlightGame game(1, settings, bareGround({tree(20), tree(45)}));
    run(game, 3);
    EXPECT_EQ(game.bird().lives, 3) << "a crash while protected does nothing";
    EXPECT_EQ(game.score(), 1) << "and the ring stays";
    // At 4.8 s the bird has passed the second tree. That hurt costs a life and also places a new
    // ring, hence the score of 2 and the higher speed.
    run(game, 1.8);
    EXPECT_EQ(game.bird().lives, 2);
    EXPECT_EQ(game.score(), 2);
    EXPECT_EQ(game.bird().moveSpeed, 12);
    EXPECT_DOUBLE_EQ(game.ring().target.z, 1000 + 40 + 10);
    EXPECT_THAT(game.takeEvents(), testing::Contains(Event::Hurt));

    settings.lives = 1;
    FlightGame last(1, settings, bareGround({tree(45)}));
    while (!last.bird().dead)
        last.step({});
    EXPECT_GT(last.bird().position.z, 42);
    EXPECT_TRUE(last.bird().falling);
    EXPECT_TRUE(last.over());
    const double fallenFrom = last.bird().position.y;
    run(last, 0.5);
    EXPECT_LT(last.bird().position.y, fallenFrom);
    EXPECT_EQ(last.exit(), std::nullopt);
    last.step({.submit = true});
    EXPECT_FALSE(last.over()) << "Enter over the panel plays again";
    EXPECT_TRUE(last.starting());
    EXPECT_EQ(last.bird().lives, 1);
    EXPECT_EQ(last.bird().position.z, 0);
    EXPECT_EQ(last.score(), 1);
}

// The panel after the last life ends the play time only once its button has waited for a press for the
// whole time in a row: a press that makes it wait again gives a slow hand its time again.
TEST(FlightGame, ThePanelStaysUntilItsButtonHasWaitedForAPress)
{
    Settings settings;
    settings.lives = 1;
    settings.start = {0, 2, 0};
    FlightGame game(1, settings, bareGround({tree(45)}));
    while (!game.over())
        game.step({});
    run(game, 20);
    EXPECT_EQ(game.exit(), std::nullopt) << "while the hand has not rested";
    run(game, settings.playAgainSeconds - 0.1, {.rested = true});
    // A single tick without `rested` starts the wait anew. Had it gone on counting, the game would
    // have left about 0.1 s into the next stretch.
    game.step({});
    run(game, settings.playAgainSeconds - 0.1, {.rested = true});
    EXPECT_EQ(game.exit(), std::nullopt) << "a press began the wait again";
    run(game, 0.2, {.rested = true});
    EXPECT_EQ(game.exit(), ExitType::LeftByUser);
}

// The back key and the exit button leave at once as the user's choice, whenever: also once the last life is
// gone, panel or none. A moment of no seconds is the game's end.
Moment flightAfter(double seconds)
{
    return [seconds] {
        Settings settings;
        settings.lives = 1;
        // With the default delay a tree at 20 is passed under protection; without it this tree
        // takes the only life.
        settings.hurtDelay = 0;
        settings.start = {0, 2, 0};
        auto game = std::make_shared<FlightGame>(1, settings, bareGround({tree(20)}));
        if (seconds > 0)
            run(*game, seconds);
        else
            while (!game->over())
                game->step({});
        return game;
    };
}

std::vector<WayOut> flightWaysOut()
{
    // At 1.5 s the bird is about 15 units along, short of the tree at 20, so the game is still in
    // play.
    std::vector<WayOut> ways = waysOutInTheDelayAndInPlay(flightAfter, 1.5, ExitType::LeftByUser);
    ways.push_back({"back key over the game's end", flightAfter(0), {.cancel = true}, ExitType::LeftByUser});
    ways.push_back(
        {"exit button over the game's end", flightAfter(0), {.leave = true}, ExitType::LeftByUser});
    return ways;
}

INSTANTIATE_TEST_SUITE_P(FlightGame, WaysOut, testing::ValuesIn(flightWaysOut()), WaysOut::name);

TEST(FlightGame, APointerHeldSteersFromWhereTheBirdIsSeenAndKeysByTheirAxes)
{
    struct Case {
        const char* what;
        Controls controls;
        Point turn; // after three seconds
    };
    // A pointer's turn is cut to length 1: the top right corner asks for {1, 0.98}, about 1.4
    // long, and gets {0.714, 0.7}. The keys' axes are not cut, so two arrows give {1, 1}. A
    // vertical axis of -1 is up, a positive turn.
    const Case cases[] = {
        {"held where the bird is seen", {.pointer = Point{0.5, 0.7}, .held = true}, {0, 0}},
        {"held at the top edge", {.pointer = Point{0.5, 0}, .held = true}, {0, 0.98}},
        {"held at the right edge", {.pointer = Point{1, 0.7}, .held = true}, {1, 0}},
        {"held at the top right corner", {.pointer = Point{1, 0}, .held = true}, {0.714, 0.7}},
        {"the pointer only moved", {.pointer = Point{1, 0}}, {0, 0}},
        {"left arrow", {.horizontal = -1}, {-1, 0}},
        {"up and right arrows", {.horizontal = 1, .vertical = -1}, {1, 1}},
    };
    for (const Case& c : cases) {
        FlightGame game(1, {}, bareGround());
        run(game, 1);
        const double x = game.bird().position.x;
        run(game, 3, c.controls);
        EXPECT_NEAR(game.bird().turn.x, c.turn.x, 0.01) << c.what;
        EXPECT_NEAR(game.bird().turn.y, c.turn.y, 0.01) << c.what;
        if (c.turn.x == 0) {
            // Without a sideways turn the bird must not drift at all, hence the far smaller
            // tolerance.
            EXPECT_NEAR(game.bird().position.x, x, 1e-9) << c.what;
        }
        run(game, 3);
        EXPECT_NEAR(std::hypot(game.bird().turn.x, game.bird().turn.y), 0, 0.01)
            << c.what << ": let go, it flies straight on again";
    }
}

TEST(FlightGame, TheBirdStaysWithinItsLimits)
{
    struct Case {
        Controls controls;
        double x, y;
    };
    const Case cases[] = {{{.horizontal = 1}, 40, 8},
                          {{.horizontal = -1}, -40, 8},
                          {{.vertical = -1}, 0, 15},
                          {{.vertical = 1}, 0, 1}};
    for (const Case& c : cases) {
        Settings settings;
        settings.topSpeed = settings.moveSpeed = 1; // slow: no ring comes by
        FlightGame game(1, settings, bareGround());
        run(game, 10, c.controls);
        game.step({});
        EXPECT_NEAR(game.bird().position.x, c.x, 0.5);
        EXPECT_NEAR(game.bird().position.y, c.y, 0.5);
    }
}

TEST(Ground, ThePieceLeftBehindMovesToTheFront)
{
    Random random(1);
    Ground ground({.pieces = 3, .pieceLength = 100}, random);
    using testing::ElementsAre;
    ground.follow(100);
    EXPECT_THAT(ground.pieces(), ElementsAre(0, 100, 200));
    ground.follow(100.5);
    // A piece moves only once the bird is past its end: at 100 nothing changes, at 100.5 the piece
    // from 0 goes to 300. It keeps its index, so the list is not in order of distance.
    EXPECT_THAT(ground.pieces(), ElementsAre(300, 100, 200));
    ground.follow(201);
    ground.follow(301);
    EXPECT_THAT(ground.pieces(), ElementsAre(300, 400, 500));
    // At 301 the bird is over the piece at 300, which is index 0 again.
    EXPECT_EQ(ground.current(), 0);
    ground.follow(401);
    EXPECT_THAT(ground.pieces(), ElementsAre(600, 400, 500));
}

TEST(Ground, NothingTheBirdCanHitReachesARing)
{
    Random random(2);
    const Ground ground({}, random);
    const Settings settings;
    for (const auto& piece : ground.scenery())
        for (const Scenery& thing : piece)
            if (thing.radius > 0) {
                // The tallest thing plus the bird's radius has to stay under the ring's lower
                // edge, so that a bird flying through the ring low down is not hurt by the
                // scenery.
                EXPECT_LT(thing.height + settings.birdRadius, settings.ringHeight - settings.ringSize);
            }
}

} // namespace
} // namespace oskelund::arcade::flight
