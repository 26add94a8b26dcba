/*
 * Plays the shooting gallery with scripted hands and checks scoring, clock, ammunition, levels and
 * the ways the play time ends. Before each step a player function reads the gallery and returns
 * the controls for that tick; an exact shot, an idle one and a slow one are used. A gallery draws
 * on a random source that its test owns and that has to outlive it. What the game reports, such as
 * sounds and the final score, is handed over once and then gone.
 */
#include "playtime/arcade/shooting/Gallery.h"
#include "ArcadeChecks.h"
#include "playtime/arcade/Runner.h"
#include "support/Error.h"

#include <gmock/gmock.h>

#include <chrono>

namespace oskelund::arcade::shooting {
namespace {

using testing::ElementsAre;

// Aims at the first target that is up and shoots it; reloads when the magazine is empty.
Controls sharpshooter(const Gallery& gallery)
{
    // Reloading comes before aiming, as a shot without ammunition scores nothing.
    if (gallery.ammoLeft() == 0)
        return {.jump = true};
    for (const Target& target : gallery.targets())
        if (target.phase == TargetPhase::Up)
            return {.fire = true, .pointer = gallery.centreOf(target), .pressed = true};
    // Targets that are still rising are left alone, since a hit on them does not count yet.
    return {};
}

Controls idle(const Gallery&)
{
    return {};
}

void run(Gallery& gallery, double seconds, const std::function<Controls(const Gallery&)>& player = idle)
{
    // Unlike a headless run this does not stop at an exit, so it can also show that nothing
    // happens after one.
    for (int i = 0; i < ticksIn(seconds); ++i)
        gallery.step(player(gallery));
}

Settings oneLevel(int score, bool endless = false)
{
    // A threshold such as 100000 is out of reach in a short test and keeps the game on this level;
    // 10 is passed with the first hit.
    Settings settings;
    settings.levels = {{.scoreToNextLevel = score}};
    settings.isEndless = endless;
    return settings;
}

TEST(Gallery, ASharpshooterScoresAndTheGameEndsFinishedOnce)
{
    Random random(7);
    // The best so far is 40 and the game is to score over 100, so it has to report a new best.
    Gallery gallery(Settings::standard(), 40, random);
    const auto started = std::chrono::steady_clock::now();
    const RunResult result = runHeadless<Gallery>(gallery, sharpshooter, ticksIn(600));
    const auto took = std::chrono::steady_clock::now() - started;

    EXPECT_EQ(result.exit, ExitType::Finished);
    EXPECT_GT(gallery.score(), 100);
    EXPECT_GT(gallery.level(), 0);
    EXPECT_NE(gallery.ending(), Ending::None);
    EXPECT_EQ(gallery.highScore(), gallery.score()) << "the panel shows the new best";
    EXPECT_EQ(gallery.takeGameOver(), (GameOver{.score = gallery.score(), .newBest = gallery.score()}));
    EXPECT_EQ(gallery.takeGameOver(), std::nullopt) << "taken once";
    // Real time, not game time: it catches a step that has become far too slow.
    EXPECT_LT(took, std::chrono::seconds(2)) << "a game of " << result.ticks / ticksPerSecond << " s";

    expectExitKept(gallery, ExitType::Finished);
}

// A slow hand: it notices a target as it begins to rise and needs `seconds` more to bring the finger over it
// and tap, one tap for each target; it reloads when the magazine is empty.
struct SlowHand {
    double seconds;
    // An index into `targets()`, looked up again on each tick; -1 while it reaches for none.
    int aimed = -1; // the target it reaches for
    int ticks = 0;

    Controls operator()(const Gallery& gallery)
    {
        if (gallery.ammoLeft() == 0)
            return {.jump = true};
        const auto& targets = gallery.targets();
        if (aimed < 0) {
            // Noticing takes this tick, and the count begins with the next one.
            for (int i = 0; i < int(targets.size()); ++i)
                if (targets[std::size_t(i)].phase == TargetPhase::Showing) {
                    aimed = i;
                    ticks = 0;
                    break;
                }
            return {};
        }
        // At 50 ticks a second a hand of 2.5 s stays idle for 124 calls and shoots on the 125th. A
        // tick spent reloading is not counted.
        if (++ticks < ticksIn(seconds))
            return {};
        const Target& target = targets[std::size_t(aimed)];
        // Forgotten before the shot, hit or miss, so each target gets one tap. The tap comes
        // whatever phase the target is in by then.
        aimed = -1;
        return {.fire = true, .pointer = gallery.centreOf(target), .pressed = true};
    }
};

// The standard gallery at the first level, for a hand that needs two and a half seconds for each target, and
// for one that needs three: both pass the first level within its time.
TEST(Gallery, ASlowHandPassesTheFirstLevel)
{
    for (const double seconds : {2.5, 3.0}) {
        Random random(11);
        Gallery gallery(Settings::standard(), 0, random);
        SlowHand hand{seconds};
        // The loop also stops if the time runs out first; the level checked below is then still 0.
        while (gallery.ending() == Ending::None && gallery.level() == 0)
            gallery.step(hand(gallery));
        EXPECT_GE(gallery.level(), 1) << seconds << " s a target, scored " << gallery.score();
    }
}

TEST(Gallery, TheClockStartsAt35AndThePlayTimeEndsThreeSecondsAfterIt)
{
    Random random(1);
    Gallery gallery(oneLevel(1000), 0, random);
    // The first second is the start delay, in which the clock stands still.
    run(gallery, 1);
    EXPECT_EQ(gallery.clockText(), "35");
    // Stops just short of the end, and the next 0.1 s carries the clock over it. The two runs
    // after that do the same around the three seconds of the panel.
    run(gallery, 35 - 0.05);
    EXPECT_EQ(gallery.ending(), Ending::None);
    run(gallery, 0.1);
    EXPECT_EQ(gallery.ending(), Ending::TimeUp);
    EXPECT_EQ(gallery.clockText(), "00");
    EXPECT_THAT(gallery.takeSounds(), testing::Contains(Sound::GameOver));
    run(gallery, 2.9);
    EXPECT_EQ(gallery.exit(), std::nullopt);
    run(gallery, 0.2);
    EXPECT_EQ(gallery.exit(), ExitType::Finished);
}

TEST(Gallery, EachFurtherHitOfAWaveIsWorthMore)
{
    Settings settings = oneLevel(100000);
    settings.levels[0].maximumTargets = 3;
    settings.hideDelay = 2.5;
    Random random(3);
    Gallery gallery(settings, 0, random);
    std::vector<QString> shown;
    int previous = 0;
    std::vector<int> gains;
    for (int i = 0; i < ticksIn(12) && gallery.ending() == Ending::None; ++i) {
        gallery.step(sharpshooter(gallery));
        for (const Effect& effect : gallery.effects())
            if (effect.age == 0)
                shown.push_back(effect.text);
        if (gallery.score() != previous)
            gains.push_back(gallery.score() - std::exchange(previous, gallery.score()));
    }
    ASSERT_GE(gains.size(), 4u);
    EXPECT_EQ(gains[0], 10);
    EXPECT_EQ(shown[0], "+10");
    // Each wave counts from 10 again, whether it brought one, two or three targets.
    for (std::size_t i = 1; i < gains.size(); ++i)
        EXPECT_TRUE(gains[i] == 10 || gains[i] == gains[i - 1] + 10) << "hit " << i << ": " << gains[i];
    // At least one wave must have been hit twice, or the rule above would hold with tens alone.
    EXPECT_THAT(gains, testing::Contains(20));
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], "+" + QString::number(gains[i]));
}

TEST(Gallery, AnEmptyGunAndARisingTargetGiveNothing)
{
    Settings settings = oneLevel(100000);
    settings.ammo = 0;
    Random random(4);
    Gallery empty(settings, 0, random);
    run(empty, 10, [](const Gallery& g) {
        Controls shot = sharpshooter(g);
        shot.jump = false;
        return shot;
    });
    EXPECT_EQ(empty.score(), 0);
    EXPECT_EQ(empty.ammoLeft(), 0);

    Gallery rising(oneLevel(100000), 0, random);
    int tries = 0;
    for (int i = 0; i < ticksIn(10); ++i) {
        Controls controls;
        for (const Target& target : rising.targets())
            // Two ticks before it is up, so that it is still rising when the shot lands.
            if (target.phase == TargetPhase::Showing && target.phaseTime + 2 * tickSeconds < 0.4) {
                controls = {.fire = true, .pointer = rising.centreOf(target), .pressed = true};
                ++tries;
            }
        if (rising.ammoLeft() == 0)
            controls.jump = true;
        rising.step(controls);
    }
    // Makes sure that shots were really tried; otherwise a score of 0 would prove nothing.
    EXPECT_GT(tries, 0);
    EXPECT_EQ(rising.score(), 0) << "a target counts as hidden until it has risen";
}

TEST(Gallery, ReloadingFillsTheMagazineOfTheLevel)
{
    Random random(5);
    Gallery gallery(Settings::standard(), 0, random);
    // Past the first second, so that the shot below counts.
    run(gallery, 1.5);
    EXPECT_EQ(gallery.ammoLeft(), 6);
    gallery.step({.fire = true, .pointer = Point{7, 5}, .pressed = true});
    EXPECT_EQ(gallery.ammoLeft(), 5);
    gallery.step({.jump = true});
    EXPECT_EQ(gallery.ammoLeft(), gallery.ammo());
    // The list holds all sounds since the start, in order, as none were taken before.
    EXPECT_THAT(gallery.takeSounds(), ElementsAre(Sound::ReadyGo, Sound::Shot, Sound::Reload));
}

TEST(Gallery, PassingTheLastLevelIsAVictoryUnlessEndless)
{
    for (const bool endless : {false, true}) {
        Random random(6);
        // One hit is worth 10 and passes the only level. The best of 25 stays above it, so the
        // report carries no new best.
        Gallery gallery(oneLevel(10, endless), 25, random);
        while (gallery.score() == 0)
            gallery.step(sharpshooter(gallery));
        run(gallery, 0.1);
        EXPECT_EQ(gallery.ending(), endless ? Ending::None : Ending::Victory) << endless;
        if (endless)
            continue;
        EXPECT_TRUE(gallery.panelShown());
        EXPECT_EQ(gallery.highScore(), 25) << "ten is no new best";
        EXPECT_EQ(gallery.takeGameOver(), (GameOver{.score = 10}));
        // Together with the 0.1 s above this goes just beyond the three seconds of the panel.
        run(gallery, 3);
        EXPECT_EQ(gallery.exit(), ExitType::Finished);
    }
}

TEST(Gallery, ALevelAddsItsTimeAndSaysSo)
{
    Settings settings = oneLevel(10);
    settings.levels.push_back({.scoreToNextLevel = 1000, .timeBonus = 7});
    Random random(8);
    Gallery gallery(settings, 0, random);
    while (gallery.score() == 0)
        gallery.step(sharpshooter(gallery));
    EXPECT_EQ(gallery.level(), 1);
    EXPECT_GT(gallery.timeLeft(), 35 + 7 - 10);
    EXPECT_THAT(gallery.effects().back().text, "EXTRA TIME!\n+7");
    // Progress is measured from the threshold just passed, so 10 points at the start of the second
    // level are 0, not 10 of 1000.
    EXPECT_DOUBLE_EQ(gallery.levelProgress(), 0.0);
}

TEST(Gallery, NoShotCountsOnceTheGameIsOver)
{
    Settings settings = oneLevel(100000);
    settings.timeLeft = 2;
    // Longer than the whole run up to the end, so targets do not go down for lack of time and
    // there is something to aim at afterwards.
    settings.hideDelay = 10;
    Random random(9);
    Gallery gallery(settings, 0, random);
    run(gallery, 1 + 7.05);
    ASSERT_EQ(gallery.ending(), Ending::TimeUp);
    const int before = gallery.score();
    run(gallery, 2, sharpshooter);
    EXPECT_EQ(gallery.score(), before);
    EXPECT_EQ(gallery.takeGameOver(), (GameOver{.score = before})) << "the score that ended the game";
}

// The back key and the exit button leave at once until the game ends; on the game-over panel only the exit
// button does. Nothing goes on once left, and a game left in play keeps no best. A moment of negative
// seconds is the game-over panel.
Moment galleryAfter(double seconds)
{
    struct Booth { // the game draws on its own random source to the end
        // Declared before the gallery, whose initialiser uses it; members are also destroyed in
        // reverse order, so it outlives the gallery.
        Random random{10};
        Gallery gallery{Settings::standard(), 0, random};
    };
    return [seconds] {
        auto booth = std::make_shared<Booth>();
        Gallery& gallery = booth->gallery;
        if (seconds >= 0)
            run(gallery, seconds, sharpshooter);
        while (seconds < 0 && !gallery.panelShown())
            gallery.step(sharpshooter(gallery));
        // Points to the gallery but shares ownership of the booth, which keeps the random source
        // alive as long as the rules are held.
        return std::shared_ptr<Rules>(booth, &gallery);
    };
}

const auto nothingGoesOn = on<Gallery>([](Gallery& gallery) {
    const int score = gallery.score();
    const std::optional<ExitType> exit = gallery.exit();
    // Goes on shooting for longer than the panel's three seconds, so a finish still pending would
    // show as a changed exit.
    run(gallery, 5, sharpshooter);
    EXPECT_EQ(gallery.score(), score) << "nothing goes on once left";
    EXPECT_EQ(gallery.exit(), exit);
});

const auto noBestKept = on<Gallery>([](Gallery& gallery) {
    const int best = gallery.highScore();
    // Runs the game on first, so the best and the report are checked after those seconds as well.
    nothingGoesOn(gallery);
    EXPECT_EQ(gallery.highScore(), best);
    EXPECT_EQ(gallery.takeGameOver(), std::nullopt) << "nothing kept from a game left";
});

std::vector<WayOut> galleryWaysOut()
{
    std::vector<WayOut> ways = waysOutInTheDelayAndInPlay(galleryAfter, 10, ExitType::LeftByUser, noBestKept);
    // No exit is expected here: the back key is ignored once the game has ended.
    ways.push_back({"back key on the game-over panel", galleryAfter(-1), {.cancel = true}, std::nullopt});
    // Checked only for standing still: a game that reached its end does have a result to report,
    // unlike one left in play.
    ways.push_back({"exit button on the game-over panel",
                    galleryAfter(-1),
                    {.leave = true},
                    ExitType::LeftByUser,
                    nothingGoesOn});
    return ways;
}

INSTANTIATE_TEST_SUITE_P(Gallery, WaysOut, testing::ValuesIn(galleryWaysOut()), WaysOut::name);

TEST(Gallery, LevelsMustPassAtRisingScores)
{
    Random random(11);
    // No levels at all, two equal thresholds, a falling pair, and a first threshold of 0, which
    // would be passed before any shot.
    for (const std::vector<int>& thresholds : {std::vector<int>{}, {100, 100}, {200, 100}, {0}}) {
        Settings settings;
        for (const int score : thresholds)
            settings.levels.push_back({.scoreToNextLevel = score});
        EXPECT_THROW(Gallery(settings, 0, random), Error) << thresholds.size();
    }
}

TEST(Gallery, TargetsPopUpOnlyNearTheMiddleAndWrapAtTheEdges)
{
    Random random(12);
    Gallery gallery(Settings::standard(), 0, random);
    bool wrapped = false;
    std::vector<double> last;
    for (int i = 0; i < ticksIn(30); ++i) {
        gallery.step({});
        for (std::size_t t = 0; t < gallery.targets().size(); ++t) {
            const Target& target = gallery.targets()[t];
            // Looks only at the first tick of rising, because targets move on afterwards and may
            // leave the middle. The 0.1 allows for the movement within that tick.
            if (target.phase == TargetPhase::Showing && target.phaseTime < 0.02) {
                EXPECT_LT(std::abs(target.position.x), 4 + 0.1);
            }
            EXPECT_LE(std::abs(target.position.x), 9.5 + 0.1);
            // No target moves 10 units in a tick, but a wrap from 9.5 to -9.5 is a jump of 19. The
            // size check skips targets that have no earlier position.
            if (t < last.size() && std::abs(target.position.x - last[t]) > 10)
                wrapped = true;
        }
        last.clear();
        for (const Target& target : gallery.targets())
            last.push_back(target.position.x);
    }
    EXPECT_TRUE(wrapped);
}

} // namespace
} // namespace oskelund::arcade::shooting
