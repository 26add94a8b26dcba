/*
 * Steps BalloonField tick by tick and checks when it ends, what its spawners bring and what taps
 * do. runUntil advances the field and hands each tick to a callback, and burstAll serves there as
 * a player who misses nothing. Each field takes a Random with a fixed seed, so two fields with
 * equal rules and seeds can be compared. Expected ends are exact seconds, since an end is a tick
 * number divided by 50. The last test puts the real theme settings through the same helpers.
 */
#include "playtime/BalloonField.h"

#include "playtime/BalloonThemes.h"
#include "support/Random.h"

#include <gtest/gtest.h>

#include <chrono>

namespace oskelund::test {
namespace {

constexpr int perSecond = 50;

BalloonRules rulesOf(std::vector<SpawnerSettings> spawners)
{
    return {{BalloonLook{.picture = "a"}, BalloonLook{.picture = "b", .burstForce = 40},
             BalloonLook{.picture = "still", .rotationTime = 10000}},
            std::move(spawners),
            {}};
}

// Steps until the field ends or the time is up; the second of its end, if it ended.
std::optional<double> runUntil(BalloonField& field, double seconds,
                               const std::function<void()>& eachTick = {})
{
    // The limit is field time, not time since the call: after a run to 40, a run to 60 adds at
    // most 20 s. The product is cut to a whole tick.
    while (field.tick() < std::int64_t(seconds * perSecond)) {
        field.step();
        // The end is looked at before the callback, so the callback does not run on the tick that
        // ends the field.
        if (field.exit())
            return double(field.tick()) / perSecond;
        if (eachTick)
            eachTick();
    }
    return std::nullopt;
}

void burstAll(BalloonField& field)
{
    // Each round takes a fresh sight, because a tap removes an object and may burst a nearer one
    // than the one aimed at. A tap that hits nothing fails the assertion, which returns and so
    // keeps the loop from running forever.
    while (!field.balloons().empty()) {
        const BalloonField::Sight seen = field.sight(field.balloons().back());
        ASSERT_TRUE(field.tap(seen.centre));
    }
}

TEST(BalloonField, ADefaultSpawnerBurstByFortySecondsEndsFinishedAtFiftyOne)
{
    Random random(1);
    BalloonField field(rulesOf({SpawnerSettings{.looks = {0}}}), random);
    EXPECT_EQ(runUntil(field, 40, [&] { burstAll(field); }), std::nullopt);
    EXPECT_EQ(field.spawned(), 10);
    // Goes on from second 40 without bursting; the end comes at tick 2550, and 2550 / 50 is 51.
    EXPECT_EQ(runUntil(field, 60), 51);
    EXPECT_EQ(field.exit(), ExitType::Finished);
}

TEST(BalloonField, TheCountsEndAnEmptyFieldAfterItsLastArrival)
{
    struct Case {
        std::vector<SpawnerSettings> spawners;
        double end;
    };
    const Case cases[] = {
        {{}, 51}, // the first count differs from the initial 1, the second finds nothing
        {{SpawnerSettings{.looks = {0}, .maxSpawn = 1, .waitTime = 5}}, 46},
        // a count that finds one arrival and nothing in view goes on counting
        {{SpawnerSettings{.looks = {0}, .maxSpawn = 1, .waitTime = 45}}, 56},
    };
    for (const Case& c : cases) {
        Random random(2);
        BalloonField field(rulesOf(c.spawners), random);
        // 300 s lies far beyond the latest expected end, so a field that does not end gives
        // nullopt and fails the comparison.
        EXPECT_EQ(runUntil(field, 300, [&] { burstAll(field); }), c.end);
    }
}

TEST(BalloonField, AnIdlePlayerWithMostObjectsInViewIsNeverEndedInTenMinutes)
{
    Random random(3);
    BalloonField field(rulesOf({SpawnerSettings{.looks = {0}, .maxSpawn = 7, .interval = 1, .waitTime = 1}}),
                       random);
    const auto started = std::chrono::steady_clock::now();
    // 600 s are 30000 steps, which the next check allows one second of real time.
    EXPECT_EQ(runUntil(field, 600), std::nullopt);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    // Drifting objects leave the view and come back; most are there.
    EXPECT_GT(field.visibleAtLastCount(), 3);
}

TEST(BalloonField, TheStallCheckEndsWhenBurstingStopsWithAtMostHalfInView)
{
    // Of seven objects, three left are 42 % and let the stall check end the field; four are 57 %,
    // above half, so it still runs at 400 s.
    for (const auto& [left, end] : {std::pair{3, std::optional<double>(118.5)}, {4, std::nullopt}}) {
        Random random(4);
        BalloonField field(
            rulesOf({SpawnerSettings{.looks = {2}, .maxSpawn = 7, .interval = 1, .waitTime = 1}}), random);
        // One object arrives each second from 1 s to 7 s, so all seven are there by 9 s.
        runUntil(field, 9);
        while (int(field.balloons().size()) > left)
            field.tap(field.sight(field.balloons().front()).centre);
        // 43 s: the first count, which schedules the stall check at 103 s; that one sees 3 burst since the
        // remembered 0 and goes on; at 118 s nothing has changed: 3 of 7 is 42 %.
        EXPECT_EQ(runUntil(field, 400), end) << left;
    }
}

TEST(BalloonField, ObjectsThatDriftOutOfViewCountAsGone)
{
    Random random(5);
    BalloonRules rules = rulesOf({});
    // Both objects start out of view, and the field ends at 51 s, just as one without any objects
    // does.
    rules.placed = {{0, QVector3D(300, 0, 0)}, {0, QVector3D(0, 0, 70)}};
    BalloonField field(rules, random);
    for (const BalloonField::Balloon& balloon : field.balloons())
        EXPECT_FALSE(field.sight(balloon).inView);
    EXPECT_EQ(runUntil(field, 300), 51);
}

TEST(BalloonField, SpawnersWakeTheirSuccessorsOnceAndCountEveryObject)
{
    Random random(6);
    BalloonField field(rulesOf({
                           {.looks = {0}, .maxSpawn = 0, .waitTime = 4, .next = {2}},
                           {.looks = {0}, .maxSpawn = 3, .interval = 1, .waitTime = 2, .next = {2}},
                           {.looks = {0}, .maxSpawn = 4, .interval = 1, .waitForWakeUp = true},
                       }),
                       random);
    // At 4 s the first wakes the third, whose look every 2 s falls on that instant: it starts at once.
    runUntil(field, 3.99);
    // 3.99 * 50 is 199.5, cut to 199, so the field stands one tick before 4 s and the single step
    // below reaches it.
    EXPECT_EQ(field.spawnedBy(2), 0);
    field.step();
    EXPECT_EQ(field.spawnedBy(1), 3);
    EXPECT_EQ(field.spawnedBy(2), 1);
    runUntil(field, 30);
    EXPECT_EQ(field.spawnedBy(2), 4); // the second's wake-up at 5 s found it spawning and changed nothing
    EXPECT_EQ(field.spawned(), 7);
    for (const BalloonField::Balloon& balloon : field.balloons())
        EXPECT_TRUE(field.sight(balloon).inView);
}

TEST(BalloonField, ASpawnerWokenBeforeItStartsSpawnsAtOnceAtWholePlacesOfTheCube)
{
    Random random(7);
    BalloonField field(rulesOf({
                           {.looks = {0}, .maxSpawn = 0, .waitTime = 0, .next = {1}},
                           {.looks = {0}, .maxSpawn = 40, .interval = 0.02, .waitForWakeUp = true},
                       }),
                       random);
    // Nothing has been stepped yet: a wait of 0 wakes the second spawner during construction, and
    // its first object is there at once. The other 39 follow one per tick, well within the second.
    EXPECT_EQ(field.spawned(), 1);
    runUntil(field, 1);
    ASSERT_EQ(field.spawned(), 40);
    // The same seed with an interval of 1000 s leaves one object that has never moved, so its
    // position is still the one it was spawned at.
    Random again(7);
    BalloonField still(rulesOf({{.maxSpawn = 0, .waitTime = 0, .next = {1}},
                                {.maxSpawn = 40, .interval = 1000, .waitForWakeUp = true}}),
                       again);
    const QVector3D p = still.balloons().front().position;
    // Whole numbers from -20 to 19 give 40 places along each axis; 20 itself is not among them.
    for (const float coordinate : {p.x(), p.y(), p.z()}) {
        EXPECT_EQ(coordinate, std::round(coordinate));
        EXPECT_GE(coordinate, -20);
        EXPECT_LE(coordinate, 19);
    }
}

TEST(BalloonField, ATapBurstsTheNearestObjectUnderItAndABlowPushesTheOthersAway)
{
    Random random(8);
    BalloonRules rules = rulesOf({});
    // The first two lie on the line through the centre of the view. The tap takes the one at z 10,
    // so a larger z is nearer. Its blow sends the object behind it towards negative z and the one
    // beside it towards positive x.
    rules.placed = {{0, QVector3D(0, 0, -10)}, {1, QVector3D(0, 0, 10)}, {0, QVector3D(10, 0, 10)}};
    BalloonField field(rules, random);
    const auto burst = field.tap({0.5, 0.5});
    ASSERT_TRUE(burst);
    EXPECT_EQ(burst->look, 1);
    EXPECT_EQ(field.balloons().size(), 2u);
    EXPECT_GT(field.balloons()[1].velocity.x(), 0);
    EXPECT_LT(field.balloons()[0].velocity.z(), 0);
    EXPECT_FALSE(field.tap({0.02, 0.02}));
}

TEST(BalloonField, MovesByTheTickWhateverTheFrameRate)
{
    Random first(9), second(9);
    BalloonRules rules = rulesOf({});
    rules.placed = {{0, QVector3D(1, 2, 3)}};
    BalloonField a(rules, first), b(rules, second);
    // Both fields get the same seed and 500 steps; the last check makes sure that the object moved
    // at all, or equal positions would prove nothing.
    for (int i = 0; i < 10 * perSecond; ++i) {
        a.step();
        b.step();
    }
    EXPECT_EQ(a.balloons().front().position, b.balloons().front().position);
    EXPECT_NE(a.balloons().front().position, QVector3D(1, 2, 3));
}

TEST(BalloonThemes, EachHasSixToTenPicturesAndARoundOfOneToThreeMinutes)
{
    for (const BalloonTheme& theme : balloonThemeSettings()) {
        EXPECT_GE(theme.rules.looks.size(), 6u) << theme.screen.toStdString();
        EXPECT_LE(theme.rules.looks.size(), 10u);
        // A player who bursts everything as it comes.
        Random random(10);
        BalloonField field(theme.rules, random);
        const auto end = runUntil(field, 600, [&] { burstAll(field); });
        // Guards the reads of end below, which is empty if the theme still runs after 600 s.
        ASSERT_TRUE(end);
        EXPECT_GE(*end, 60) << theme.screen.toStdString();
        EXPECT_LE(*end, 180) << theme.screen.toStdString();
    }
}

} // namespace
} // namespace oskelund::test
