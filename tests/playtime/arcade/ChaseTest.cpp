/*
 * Runs the car chase without a screen and checks its scoring, steering, tracks, camera and end. A
 * game goes from choosing a car through a start delay, driving and the crash to the game-over
 * panel, where a submit leads back to choosing. Some tests let a scripted driver play for minutes
 * or hours of game time; others set up one moment by adding cars and things or by taking health
 * away, then step and look. Seeds are fixed. Each game over is handed out once by takeGameOver and
 * counts towards the twenty-one that finish the play time.
 */
#include "ArcadeChecks.h"
#include "playtime/arcade/Runner.h"
#include "playtime/arcade/Space.h"
#include "playtime/arcade/chase/ChaseGame.h"
#include "support/Error.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace oskelund::arcade::chase {
namespace {

// What the screen would have stored before the game began.
struct Stored {
    int money = 0;
    int highScore = 0;
    int gameOvers = 0;
};

struct Fixture {
    // The stored values go in as if read before the screen opened. An unknown screen name throws
    // in track, before there is a game.
    explicit Fixture(const QString& screen = "ECCGame", std::uint32_t seed = 1, Stored stored = {})
        : game(track(screen), stored.highScore, stored.gameOvers, Stock{.money = stored.money}, seed)
    {
    }

    void run(double seconds, const Controls& controls = {})
    {
        // The same controls go in on every tick, so a press given here is repeated for the whole
        // time. Single presses are stepped directly.
        for (int i = 0; i < ticksIn(seconds); ++i)
            game.step(controls);
    }
    void startAndDrive(double seconds)
    {
        // Works only while a car is being chosen. The first second of the time given passes in the
        // start delay, so 1.5 leaves half a second of driving.
        game.select();
        run(seconds);
    }

    ChaseGame game;
};

// Gives null once the car is gone. Tests keep a car's id and look it up again after a step,
// because cars come and go while the game runs.
const Car* carOf(const ChaseGame& game, int id)
{
    for (const Car& car : game.cars())
        if (car.id == id)
            return &car;
    return nullptr;
}

// Drives for the coins it sees and away from everything else, as a careful person would: it steers
// towards the nearest coin ahead, unless a chaser or an obstacle is near and in front.
Controls carefulDriver(const ChaseGame& game)
{
    // A submit picks the car while choosing and plays again on the panel, which lets this one
    // driver go through a whole play time unaided.
    if (game.phase() == Phase::Choosing || game.phase() == Phase::Over)
        return {.submit = true};
    // There is no user's car between the crash and the panel, so the driver just waits.
    const Car* user = game.userCar();
    if (!user)
        return {};
    const Flat ahead = user->forward();
    double best = 1e9, steer = 0;
    for (const Thing& thing : game.things()) {
        const Flat way{thing.at.x - user->at.x, thing.at.z - user->at.z};
        const double away = std::hypot(way.x, way.z);
        // A positive dot product means the thing lies in the half plane ahead of the car.
        const bool inFront = way.x * ahead.x + way.z * ahead.z > 0;
        // Returns at once, so an obstacle beats a coin that was already chosen. The sign is turned
        // round to steer away from it.
        if (!isItem(thing.kind) && inFront && away < 8 && angleTo(*user, thing.at) < 35)
            return {.horizontal = double(-chaseAngle(ahead, way))};
        if (thing.kind == ThingKind::Coin && away < best) {
            best = away;
            // Steering is full left, full right or none, so within 5 degrees of the coin the car
            // goes straight instead of swinging from side to side.
            steer = angleTo(*user, thing.at) > 5 ? chaseAngle(ahead, way) : 0;
        }
    }
    for (const Car& car : game.cars()) {
        const Flat way{car.at.x - user->at.x, car.at.z - user->at.z};
        // Chasers come after obstacles and before coins: the coin's steering is used only if no
        // chaser is within 10 units and 60 degrees.
        if (!car.user && std::hypot(way.x, way.z) < 10 && angleTo(*user, car.at) < 60)
            return {.horizontal = double(-chaseAngle(ahead, way))};
    }
    return {.horizontal = steer};
}

TEST(CarChase, AScriptedDriverScoresCrashesAndTheTwentyFirstGameOverEndsThePlayTimeOnce)
{
    for (const Track& each : tracks()) {
        const std::string name = each.screen.toStdString();
        SCOPED_TRACE(name);
        ChaseGame game(each, 0, 0, {}, 7);
        // Four hours of game time is only a bound for the loop; the driver has to finish well
        // inside it for the exit to be set.
        const PlayedRounds played = playTakingGameOvers(game, carefulDriver, ticksIn(4 * 3600));
        EXPECT_EQ(played.result.exit, ExitType::Finished);
        ASSERT_EQ(int(played.overs.size()), gameOversToFinish)
            << "the last leaves at once, with no panel to see";
        int scored = 0, best = 0;
        for (std::size_t i = 0; i < played.overs.size(); ++i) {
            const GameOver& over = played.overs[i];
            EXPECT_EQ(over.counted, int(i) + 1);
            // The running count goes to 21, while the number to be stored stops at 20.
            EXPECT_EQ(over.gameOvers, std::min(int(i) + 1, 20)) << "the twenty-first is not kept";
            EXPECT_EQ(over.money, over.score) << "every game's points, once";
            // Only a strictly higher score is a new best, so an equal one reports none. Scores of
            // 50, 40 and 60 would give 50, none and 60.
            EXPECT_EQ(over.newBest, over.score > best ? std::optional(over.score) : std::nullopt) << i + 1;
            scored += over.score;
            best = std::max(best, over.score);
        }
        // That is 630 points over the play time, more than 30 a game on average.
        EXPECT_GT(scored, 21 * 30) << "the driver takes coins and lives a while";
        EXPECT_EQ(game.garage().money(), scored) << "the shop has every game's points";
        EXPECT_EQ(game.highScore(), best);
        expectExitKept(game, ExitType::Finished);
    }
}

// The way out is the back key or the exit button in every phase, as the user's choice; neither choosing a car
// nor playing again afterwards brings the game back.
std::vector<WayOut> chaseWaysOut()
{
    // After 1.5 s the delay is over and the car can crash. The 0.2 s that follow stay inside the
    // crash phase of about 2.4 s; the 2.5 s more that the panel's case adds go past it.
    const auto crash = [](Fixture& f) {
        f.startAndDrive(1.5);
        f.game.changeHealth(const_cast<Car&>(*f.game.userCar()), -100);
        f.run(0.2);
    };
    const std::pair<const char*, std::function<void(Fixture&)>> moments[] = {
        {"choosing a car", [](Fixture&) {}},
        {"in the start delay", [](Fixture& f) { f.startAndDrive(0.5); }},
        {"driving", [](Fixture& f) { f.startAndDrive(3); }},
        {"just after the crash", crash},
        {"on the game-over panel",
         [=](Fixture& f) {
             crash(f);
             f.run(2.5);
         }},
    };
    // Tries both ways of starting again, the key press and the direct call, and neither may clear
    // the exit.
    const auto playedAgain = on<ChaseGame>([](ChaseGame& game) {
        game.step({.submit = true});
        game.playAgain();
        EXPECT_EQ(game.exit(), ExitType::LeftByUser);
    });
    std::vector<WayOut> ways;
    for (const auto& [moment, before] : moments)
        for (const auto& [key, press] : {std::pair{", back key", Controls{.cancel = true}},
                                         std::pair{", exit button", Controls{.leave = true}}}) {
            // The step is captured by copy, since the array of moments is gone by the time a case
            // runs.
            const auto playUntil = [before] {
                auto f = std::make_shared<Fixture>("ECCGame", 1, Stored{.gameOvers = 4});
                before(*f);
                // The pointer shows the game but owns the whole fixture, which therefore lives as
                // long as the rules are in use.
                return std::shared_ptr<Rules>(f, &f->game);
            };
            ways.push_back({moment + std::string(key), playUntil, press, ExitType::LeftByUser, playedAgain});
        }
    return ways;
}

INSTANTIATE_TEST_SUITE_P(CarChase, WaysOut, testing::ValuesIn(chaseWaysOut()), WaysOut::name);

TEST(CarChase, TheCrashStopsThePointsAndThePanelKeepsTheScoreMoneyAndBestOnce)
{
    Fixture f("ECCGame", 1, {.money = 40, .highScore = 3});
    f.game.select();
    EXPECT_EQ(f.game.phase(), Phase::Starting);
    // One tick short of the one-second delay.
    f.run(0.98);
    EXPECT_EQ(f.game.score(), 0) << "no points in the start delay";
    // Six seconds in all. The first point comes as the delay ends at 1 s and one more each second
    // after, so 6 s gives 6 points.
    f.run(5.02);
    EXPECT_EQ(f.game.score(), 6) << "a point a second from the end of the delay";
    f.game.select();
    f.game.startGame();
    EXPECT_EQ(f.game.score(), 6) << "a game starts once";
    // A coin put right on the car is picked up on the next tick: 6 + 100 = 106.
    f.game.addThing(ThingKind::Coin, f.game.userCar()->at);
    f.run(0.02);
    EXPECT_EQ(f.game.score(), 106) << "a coin is worth a hundred";

    // Two knocks in one tick: a chaser on each side, with one point of health left.
    Car& user = const_cast<Car&>(*f.game.userCar());
    // Leaves exactly one point of health whatever the car had, so the first knock is already fatal
    // and the others must not count again.
    f.game.changeHealth(user, 1 - user.health);
    EXPECT_EQ(f.game.health(), 1);
    const Flat at = user.at;
    f.game.addCar(chaserModel(), {at.x + 0.5, at.z}, 0);
    f.game.addCar(chaserModel(), {at.x - 0.5, at.z}, 0);
    f.game.addThing(ThingKind::Cone, at);
    f.run(0.02);
    EXPECT_EQ(f.game.phase(), Phase::Crashed);
    EXPECT_EQ(f.game.userCar(), nullptr);
    EXPECT_EQ(f.game.health(), 0) << "the read-out never goes below 0";
    // The crash lasts 2.4 s of real time: this stops at 2.35 s, and the 0.1 s below goes past the
    // end.
    f.run(ChaseGame::crashSeconds * 2 - 0.05);
    EXPECT_EQ(f.game.phase(), Phase::Crashed) << "1.2 s of game time at half speed";
    EXPECT_EQ(f.game.takeGameOver(), std::nullopt);
    f.run(0.1);
    EXPECT_EQ(f.game.phase(), Phase::Over);
    EXPECT_EQ(f.game.score(), 106) << "no points after the crash";
    f.run(10);
    EXPECT_EQ(f.game.score(), 106);
    // The best is new because 106 beats the stored 3. The money is this game's alone; the garage
    // adds it to the 40 it had and holds 146.
    EXPECT_EQ(f.game.takeGameOver(),
              (GameOver{.score = 106, .newBest = 106, .gameOvers = 1, .counted = 1, .money = 106}));
    EXPECT_EQ(f.game.takeGameOver(), std::nullopt) << "kept once";
    EXPECT_EQ(f.game.garage().money(), 146);
    EXPECT_EQ(f.game.highScore(), 106);
    EXPECT_EQ(f.game.exit(), std::nullopt);

    f.game.step({.submit = true});
    EXPECT_EQ(f.game.phase(), Phase::Choosing) << "played again";
    EXPECT_EQ(f.game.score(), 0);
    // The submit only led back to choosing, so a car is picked again. In 1.1 s one point is made,
    // at the end of the delay.
    f.startAndDrive(1.1);
    EXPECT_EQ(f.game.health(), shopCars()[0].health);
    f.game.changeHealth(const_cast<Car&>(*f.game.userCar()), -100);
    f.run(3);
    // One point does not beat 106, so no new best is given, and the garage goes from 146 to 147.
    EXPECT_EQ(f.game.takeGameOver(), (GameOver{.score = 1, .gameOvers = 2, .counted = 2, .money = 1}));
    EXPECT_EQ(f.game.garage().money(), 147);
    EXPECT_EQ(f.game.highScore(), 106) << "a lower score leaves the best";
}

TEST(CarChase, TheTwentyFirstGameOverLeavesAsFinishedAndTheTwentiethDoesNot)
{
    // From 19 the game over is the twentieth and play may go on. From 20 it is the twenty-first:
    // the count says 21, the number kept stays 20 and the play time is finished.
    for (const int stored : {19, 20}) {
        Fixture f("ECCGame", 1, {.gameOvers = stored});
        f.startAndDrive(1.5);
        f.game.changeHealth(const_cast<Car&>(*f.game.userCar()), -100);
        // Long enough for the crash to run out, since the game over is handed out only then.
        f.run(3);
        const auto over = f.game.takeGameOver();
        ASSERT_TRUE(over);
        EXPECT_EQ(over->counted, stored + 1);
        EXPECT_EQ(over->gameOvers, 20) << stored;
        EXPECT_EQ(f.game.exit(), stored == 20 ? std::optional(ExitType::Finished) : std::nullopt) << stored;
    }
}

TEST(CarChase, TheUsersCarTurnsOnlyWhenTheUserSteers)
{
    struct Case {
        const char* what;
        Controls controls;
        int turn; // +1 right, -1 left
    };
    // A held pointer steers by the half of the view it is in, and x = 0.5 belongs to the left
    // half. A pointer that is not held does not steer.
    const Case cases[] = {
        {"nothing held", {}, 0},
        {"right arrow", {.horizontal = 1}, 1},
        {"left arrow", {.horizontal = -1}, -1},
        {"right half held", {.pointer = Point{0.8, 0.5}, .held = true}, 1},
        {"left half held", {.pointer = Point{0.2, 0.5}, .held = true}, -1},
        {"the very middle steers left", {.pointer = Point{0.5, 0.5}, .held = true}, -1},
        {"a pointer only passing by", {.pointer = Point{0.9, 0.5}}, 0},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.startAndDrive(1);
        // A chaser and a coin off to the side: the user's car never turns to them by itself.
        const Flat at = f.game.userCar()->at;
        // Heading 0 looks along z and grows to the right, so 270 faces the user's car from its
        // right.
        f.game.addCar(chaserModel(), {at.x + 12, at.z + 4}, 270);
        f.game.addThing(ThingKind::Coin, {at.x - 6, at.z + 6});
        const double before = f.game.userCar()->heading;
        f.run(0.5, c.controls);
        // Brings the difference into -180 to 180, so a heading that wraps round still gives the
        // small signed turn.
        const double turned = std::remainder(f.game.userCar()->heading - before, 360);
        EXPECT_NEAR(turned, c.turn * shopCars()[0].rotateSpeed * 0.5, 1e-6) << c.what;
    }
}

TEST(CarChase, NoInputCountsInTheStartDelay)
{
    Fixture f;
    f.game.select();
    // Stays below one second, so the whole run lies in the delay.
    f.run(0.9, {.horizontal = 1});
    EXPECT_EQ(f.game.userCar()->heading, 0);
    EXPECT_GT(f.game.userCar()->at.z, 7) << "but the car already drives";
}

TEST(CarChase, AChaserNeverPicksItselfAndGoesStraightWhereItHasNoWay)
{
    Fixture f;
    f.startAndDrive(1);
    // Twenty seconds of play, looked at every 0.1 s, with chasers choosing targets all the while.
    for (int i = 0; i < 200; ++i) {
        f.run(0.1);
        for (const Car& car : f.game.cars())
            ASSERT_NE(car.target, std::optional(car.id));
    }
    // chaseAngle gives a side and not an angle: 1 for right, -1 for left and 0 where neither side
    // is nearer, which is also the answer straight behind.
    EXPECT_EQ(chaseAngle({0, 1}, {0, 0}), 0) << "a zero direction is straight on";
    EXPECT_EQ(chaseAngle({0, 1}, {1, 0}), 1);
    EXPECT_EQ(chaseAngle({0, 1}, {-1, 0.2}), -1);
    EXPECT_EQ(chaseAngle({0, 1}, {0, -1}), 0) << "straight behind";
    Car lone{.heading = 30};
    EXPECT_EQ(angleTo(lone, lone.at), 0);
}

TEST(CarChase, AChaserTurnsAwayFromWhatIsAheadOnItsRightFirst)
{
    Fixture f;
    f.startAndDrive(1);
    // Well away from the user's car, so that the things placed here decide what happens to the
    // chaser.
    const Flat far{f.game.userCar()->at.x + 40, f.game.userCar()->at.z - 30};
    Car& chaser = f.game.addCar(chaserModel(), far, 0);
    const int id = chaser.id;
    // One barrel on each side, both 2.5 ahead, so that both sides are blocked on the same tick.
    f.game.addThing(ThingKind::Barrel, {far.x + 1, far.z + 2.5});
    f.game.addThing(ThingKind::Barrel, {far.x - 1, far.z + 2.5});
    f.game.step({});
    ASSERT_TRUE(carOf(f.game, id));
    // A heading of 357 would read as -3 here, which is a turn to the left.
    EXPECT_LT(std::remainder(carOf(f.game, id)->heading, 360), 0)
        << "a right ray hit turns it left even if the left hits";
}

TEST(CarChase, ItemsAreOnlyForTheUsersCarAndObstaclesHurtEveryCar)
{
    Fixture f;
    f.startAndDrive(1);
    const Flat far{f.game.userCar()->at.x - 40, f.game.userCar()->at.z - 30};
    Car& chaser = f.game.addCar(chaserModel(), far, 0);
    const int id = chaser.id;
    // The coin lies right under the chaser and the rock just ahead, so both are touched in one
    // step.
    f.game.addThing(ThingKind::Coin, far);
    f.game.addThing(ThingKind::Rock, {far.x, far.z + 0.2});
    const int score = f.game.score();
    f.game.step({});
    EXPECT_EQ(f.game.score(), score);
    std::vector<ThingKind> left;
    for (const Thing& thing : f.game.things())
        if (std::hypot(thing.at.x - far.x, thing.at.z - far.z) < 3)
            left.push_back(thing.kind);
    EXPECT_THAT(left, testing::ElementsAre(ThingKind::Coin)) << "the rock is gone, the coin is not";
    ASSERT_TRUE(carOf(f.game, id));
    EXPECT_EQ(carOf(f.game, id)->health, chaserModel().health - 2);
}

TEST(CarChase, EveryPlaceOfTheHillsAndTheCityHasGroundAndStreetsLeadOn)
{
    const Track& hills = track("ECCGameTerrain");
    // The uneven steps keep the samples from falling on the same few places of the repeating
    // hills.
    for (double x = -500; x < 500; x += 7.3)
        for (double z = -500; z < 500; z += 11.1) {
            const double h = hills.height({x, z});
            ASSERT_LT(std::abs(h), 8) << x << ", " << z;
            EXPECT_NEAR(h, hills.height({x + hillsPeriod, z - hillsPeriod}), 1e-6) << "seamless";
        }
    const Track& city = track("ECCGameCity");
    EXPECT_FALSE(city.blocked({0, 0}, carRadius)) << "the start is a crossing";
    // Streets run along multiples of the block's size: one is followed along z = 0, the other
    // along x = 3 blocks.
    for (double along = -400; along < 400; along += 0.5) {
        ASSERT_FALSE(city.blocked({along, 0}, carRadius));
        ASSERT_FALSE(city.blocked({cityBlock * 3, along}, carRadius));
    }
    // Starts near the middle of a block, where cars cannot be. pushOut moves the point it is given
    // and says whether it had to.
    Flat inside{cityBlock / 2 + 3, cityBlock / 2};
    EXPECT_TRUE(city.pushOut(inside, carRadius));
    // The slightly smaller radius allows for a car that just touches the wall.
    EXPECT_FALSE(city.blocked(inside, carRadius - 0.01)) << "pushed out onto the street";
    for (const Building& building : Track::cityTileBuildings()) {
        const Flat middle{(building.min.x + building.max.x) / 2, (building.min.z + building.max.z) / 2};
        EXPECT_TRUE(city.blocked(middle, 0.1)) << "every building stands where cars cannot go";
        // One tile across and three back, since the same buildings repeat from tile to tile.
        EXPECT_TRUE(city.blocked({middle.x + cityTile, middle.z - 3 * cityTile}, 0.1));
    }
    EXPECT_THROW(track("ECCGameMoon"), Error);
}

TEST(CarChase, InTheCityNoCarEverStandsInABuildingAndNoKindOutgrowsItsLimit)
{
    Fixture f("ECCGameCity", 3);
    // The driver doubles as the check: it is asked before every step, so the limits are tested on
    // each tick and not just at the end.
    const RunResult result = runHeadless<ChaseGame>(
        f.game,
        [](const ChaseGame& game) {
            for (const Car& car : game.cars())
                EXPECT_FALSE(game.track().blocked(car.at, carRadius - 0.01)) << car.at.x << ", " << car.at.z;
            const auto items = std::count_if(game.things().begin(), game.things().end(),
                                             [](const Thing& thing) { return isItem(thing.kind); });
            // One more than the chasers' limit, for the user's car.
            EXPECT_LE(game.cars().size(), std::size_t(ChaseGame::mostChasers + 1)) << "the view stays light";
            EXPECT_LE(items, ChaseGame::mostItems);
            // Whatever is not an item is an obstacle, so the rest of the things is held to the
            // obstacles' own limit.
            EXPECT_LE(std::ssize(game.things()) - items, ChaseGame::mostObstacles);
            return carefulDriver(game);
        },
        ticksIn(200));
    EXPECT_EQ(result.exit, std::nullopt);
}

// How far off the camera's aim the middle of the user's car is, as a share of the half height of a view of
// the rules' shape: the tangent of the angle between the two, over that of half the field of view.
double offAim(const ChaseGame& game)
{
    const Eye eye = game.cameraEye();
    const Vec3 from{eye.at.x, eye.height, eye.at.z};
    const Vec3 aim = (Vec3{eye.aim.x, eye.aimHeight, eye.aim.z} - from).normalised();
    const Vec3 car =
        (Vec3{game.cameraAt().x, game.cameraHeight() + 0.7, game.cameraAt().z} - from).normalised();
    // Rounding can take the dot product of two unit vectors just past 1, where acos gives no
    // number, hence the clamp.
    const double apart = std::acos(std::clamp(dot(aim, car), -1.0, 1.0));
    // With a field of view of 60 degrees, a car 13 degrees off the aim gives tan 13 / tan 30,
    // about 0.4.
    return std::tan(apart) / std::tan(game.fieldOfView() / 2 * std::numbers::pi / 180);
}

// In the city, where the camera comes in over the car by the walls, it turns towards the car just as far as
// keeps the car within four tenths of the view's half height from the middle, whatever the view's shape: in a
// tall view too, which shows more up and down, and does not hold the car nearer the middle than in a wide
// one.
TEST(CarChase, TheCameraKeepsTheCarWithinTheViewItIsDrawnIn)
{
    for (const double aspect : {4.0 / 3, 3.0 / 4, 16.0 / 9}) {
        SCOPED_TRACE(testing::Message() << "a view of " << aspect);
        Fixture f("ECCGameCity", 3);
        f.game.setViewAspect(aspect);
        double most = 0;
        int turnedToTheCar = 0;
        runHeadless<ChaseGame>(
            f.game,
            [&](const ChaseGame& game) {
                // Only driving counts; in the other phases the camera is not measured.
                if (game.phase() == Phase::Driving) {
                    const double off = offAim(game);
                    most = std::max(most, off);
                    // Counts the ticks on which the car is almost at the limit of 0.4. Without it,
                    // a camera that never came near the limit would pass the check on the greatest
                    // value alone.
                    turnedToTheCar += off > 0.39;
                }
                return carefulDriver(game);
            },
            ticksIn(120));
        EXPECT_LE(most, 0.4 + 1e-6);
        EXPECT_GT(turnedToTheCar, 0) << "the camera came in and turned towards the car; at most " << most;
    }
}

} // namespace
} // namespace oskelund::arcade::chase
