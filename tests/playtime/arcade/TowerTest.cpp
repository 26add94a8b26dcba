/*
 * Builds towers in TowerGame with scripted drops and checks the cut, the streak, the falling
 * pieces and the way from one round to the next. The helpers measure how far the moving block is
 * from the top and press fire when that offset suits the test. Where exact numbers matter, a block
 * that does not slide takes the place of timing. A round passes from its start delay through play
 * and the fall of the missed block to the panel, and the tests step the game through these in that
 * order.
 */
#include "ArcadeChecks.h"
#include "playtime/arcade/Runner.h"
#include "playtime/arcade/tower/TowerGame.h"

#include <gmock/gmock.h>

namespace oskelund::arcade::tower {
namespace {

// How far the moving block stands from the top of the tower along the way it slides.
double offset(const TowerGame& game)
{
    // A direction of 1 is a slide along x and the other along z, so the offset is taken along the
    // one axis that changes. There must be a moving block when this is called.
    const Block& top = game.tower().back();
    const Vector& at = game.moving()->centre;
    return game.moveDirection() == 1 ? at.x - top.centre.x : at.z - top.centre.z;
}

// Drops when the block is within `reach` of `aim` off the top. A tick moves it by less than 0.05, so a
// reach of 0.05 never lets it slip by, and the drop lands within 0.1.
Controls dropNear(const TowerGame& game, double aim, double reach = 0.05)
{
    // The check for a moving block has to come before offset, which reads it without asking.
    if (game.phase() != Phase::Playing || game.starting() || !game.moving())
        return {};
    return {.fire = std::abs(offset(game) - aim) < reach};
}

// Builds as a steady hand does: several perfect drops, then off-centre ones, then one off the tower. Each
// round goes a little higher than the one before.
Controls builder(const TowerGame& game)
{
    // Round 0 makes 3 perfect drops and 3 off-centre ones for a score of 6, round 5 makes 8 and 3
    // for 11, and round 6 is back at 6.
    const int goal = 3 + game.round() % 6;
    if (game.score() < goal)
        return dropNear(game, 0);
    if (game.score() < goal + 3)
        return dropNear(game, 0.2, 0.03);
    // A block is at most 1 wide, so beyond 0.95 less than 0.05 of it can still lie over the top.
    // The first test keeps offset from running without a moving block.
    return {.fire = game.moving() && std::abs(offset(game)) > 0.95};
}

// A game whose first block stands still at `at` off the base: a slide of no speed stays where it starts.
TowerGame standingStill(double at, Settings settings = {})
{
    settings.moveSpeed = 0;
    settings.moveRange = at;
    // After the settings come the best score, the game overs so far, a null pointer and the seed.
    return TowerGame(settings, 0, 0, nullptr, 1);
}

void wait(TowerGame& game, double seconds, Controls controls = {})
{
    for (int i = 0; i < ticksIn(seconds); ++i)
        game.step(controls);
}

TEST(TowerGame, AScriptedBuilderScoresAndTheFifteenthGameOverEndsThePlayTimeOnce)
{
    TowerGame game({}, 4, 0, nullptr, 7);
    double highestCamera = 0;
    const PlayedRounds played = playTakingGameOvers(
        game,
        [&](const TowerGame& g) {
            // The camera is sampled inside the player, the one place this test reaches while the
            // rounds are being played.
            highestCamera = std::max(highestCamera, g.camera());
            return builder(g);
        },
        ticksIn(1800));
    EXPECT_EQ(played.result.exit, ExitType::Finished);
    expectGameOversCounted(played.overs, 15, 4);
    // Fifteen rounds score 6 to 11 twice and then 6, 7 and 8, so the best is 11, first reached in
    // the sixth round.
    for (std::size_t i = 0; i < played.overs.size(); ++i)
        EXPECT_EQ(played.overs[i].score, 6 + int(i) % 6) << "every drop that holds scores one";
    EXPECT_EQ(game.highScore(), 11);
    EXPECT_GT(highestCamera, 2) << "the view rises with the tower";
    expectExitKept(game, ExitType::Finished);
}

TEST(TowerGame, ADropKeepsWhatOverlapsTheTopAndCutsOffTheRest)
{
    // Binary fractions, so that the limits fall exactly where they are meant to.
    Settings settings;
    settings.minimumSliceSize = 0.125;
    struct Case {
        double at;
        bool holds;
        double kept, keptCentre, offcut, offcutCentre;
    };
    // For 0.125 the block spans -0.375 to 0.625 over a top from -0.5 to 0.5. What overlaps is
    // 0.875 wide with its middle at 0.0625, and the 0.125 beyond the edge has its middle at
    // 0.5625. At 0.875 the overlap is 0.125, equal to the minimum, and holds; at 0.9375 it is
    // 0.0625 and misses.
    const Case cases[] = {
        {0.0625, true, 1, 0, 0, 0}, // near enough: put straight on top, whole
        {0.125, true, 0.875, 0.0625, 0.125, 0.5625},
        {-0.5, true, 0.5, -0.25, 0.5, -0.75},
        {0.875, true, 0.125, 0.4375, 0.875, 0.9375}, // the least overlap that holds
        {0.9375, false, 0, 0, 0, 0},                 // less than that: it misses
    };
    for (const Case& c : cases) {
        TowerGame game = standingStill(c.at, settings);
        // Just past the start delay of a second, as a drop within it would be ignored.
        wait(game, 1.02);
        game.step({.fire = true});
        EXPECT_EQ(game.moveDirection(), -1) << c.at << ": the next block slides along z";
        if (!c.holds) {
            EXPECT_EQ(game.phase(), Phase::Falling) << c.at;
            EXPECT_EQ(game.tower().size(), 1u) << c.at;
            ASSERT_EQ(game.pieces().size(), 1u) << c.at << ": the missed block falls";
            EXPECT_EQ(game.pieces()[0].block.size.x, 1) << c.at;
            continue;
        }
        ASSERT_EQ(game.tower().size(), 2u) << c.at;
        const Block& placed = game.tower().back();
        EXPECT_DOUBLE_EQ(placed.size.x, c.kept) << c.at;
        EXPECT_DOUBLE_EQ(placed.centre.x, c.keptCentre) << c.at;
        EXPECT_DOUBLE_EQ(placed.centre.y, 0.375) << c.at << ": one block height above the base";
        EXPECT_EQ(placed.size.z, 1) << c.at;
        EXPECT_EQ(game.score(), 1) << c.at;
        EXPECT_EQ(game.streak(), c.offcut == 0 ? 1 : 0) << c.at;
        ASSERT_EQ(game.pieces().size(), c.offcut == 0 ? 0u : 1u) << c.at;
        if (c.offcut > 0) {
            // Exact only now: the piece is in motion from the next step on, which is why the check
            // after it allows 0.05 and wants the piece further out than the cut left it.
            EXPECT_DOUBLE_EQ(game.pieces()[0].block.centre.x, c.offcutCentre) << c.at << ": beside the top";
            game.step({});
            const Block& offcut = game.pieces()[0].block;
            EXPECT_DOUBLE_EQ(offcut.size.x, c.offcut) << c.at;
            EXPECT_NEAR(offcut.centre.x, c.offcutCentre, 0.05) << c.at << ": then pushed away";
            EXPECT_GT(std::abs(offcut.centre.x), std::abs(c.offcutCentre)) << c.at;
        }
        EXPECT_EQ(game.moving()->size.x, placed.size.x) << c.at << ": the next block is a copy of the top";
        EXPECT_EQ(game.moving()->number, 2) << c.at;
    }
}

TEST(TowerGame, AStreakSpeedsUpAndFromTheSeventhGrowsTheBlockBackOverTheBase)
{
    TowerGame game({}, 0, 0, nullptr, 2);
    wait(game, 1);
    // Two cuts, one along each way, leave a block narrower and shallower than the base, off its middle.
    for (const double aim : {0.3, -0.3}) {
        // The tower grows only when a drop holds, so its size tells when the aimed drop has been
        // made.
        const std::size_t blocks = game.tower().size();
        while (game.tower().size() == blocks)
            game.step(dropNear(game, aim, 0.02));
    }
    // Throws away the sounds of the two cuts, which would otherwise come before the first perfect
    // drop's.
    game.takeSounds();
    // Copied, not referred to, because the tower goes on growing and its blocks may move in
    // memory.
    const Block cut = game.tower().back();
    ASSERT_LT(cut.size.x, 0.8);
    ASSERT_LT(cut.size.z, 0.8);
    Block previous = cut;
    // The cuts take about 0.3 off each way, which is about 0.42 measured across both. Streaks 7 to
    // 14 grow the block eight times by up to 0.1, more than enough to win it back, so the last
    // ones also show that growth stops at the base's size.
    for (int streak = 1; streak <= 14; ++streak) {
        const std::size_t blocks = game.tower().size();
        while (game.tower().size() == blocks)
            game.step(dropNear(game, 0));
        const Block placed = game.tower().back();
        const std::vector<Cue> sounds = game.takeSounds();
        EXPECT_EQ(game.streak(), streak);
        EXPECT_DOUBLE_EQ(game.currentMoveSpeed(), 1 + 0.1 * streak);
        ASSERT_FALSE(sounds.empty());
        // The pitch rises in step with the speed: both are 1.1 after the first perfect drop and
        // 2.4 after the fourteenth.
        EXPECT_EQ(sounds[0], (Cue{Sound::Perfect, 1 + 0.1 * streak}));
        const std::vector<Glow> glows = game.takeGlows();
        ASSERT_EQ(glows.size(), 1u);
        EXPECT_EQ(glows[0].sparkles, streak >= 7);
        const Vector growth = placed.size - previous.size;
        // Height is left out, since each block stands one block higher than the last.
        const Vector drift =
            Vector{placed.centre.x, 0, placed.centre.z} - Vector{previous.centre.x, 0, previous.centre.z};
        if (streak < 7) {
            EXPECT_EQ(sounds.size(), 1u);
            EXPECT_EQ(growth, Vector{}) << streak;
        } else {
            ASSERT_EQ(sounds.size(), 2u);
            // The growing sound has its own scale, from 1 at streak 7 to 1.7 at streak 14.
            EXPECT_EQ(sounds[1], (Cue{Sound::Expand, 1 + 0.1 * (streak - 7)}));
            EXPECT_LE(growth.length(), 0.1 + 1e-9) << streak << ": at most a step of the whole size";
            EXPECT_LE(drift.length(), 0.05 + 1e-9) << streak;
            EXPECT_LE(std::max(placed.size.x, placed.size.z), 1) << streak;
        }
        // The exact length is asked of the first growth alone, because a later one may be cut
        // short by the base's edge.
        if (streak == 7) {
            EXPECT_NEAR(growth.length(), 0.1, 1e-9) << "both ways at once, together by one step";
        }
        EXPECT_EQ(placed.size.y, 0.25) << streak;
        previous = placed;
    }
    // Compared exactly: the size must end on the base's, not merely near it.
    EXPECT_EQ(previous.size.x, 1) << "grown back to the base's width, and no further";
    EXPECT_EQ(previous.size.z, 1);
    EXPECT_NEAR(previous.centre.x, 0, 1e-9) << "and back over its middle";
    EXPECT_NEAR(previous.centre.z, 0, 1e-9);

    // A cut ends the streak, its speed and the rising pitch.
    const std::size_t blocks = game.tower().size();
    while (game.tower().size() == blocks)
        game.step(dropNear(game, 0.4, 0.03));
    EXPECT_EQ(game.streak(), 0);
    EXPECT_EQ(game.currentMoveSpeed(), 1);
    const std::vector<Cue> sounds = game.takeSounds();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].sound, Sound::Slice);
    EXPECT_GE(sounds[0].pitch, 0.7);
    EXPECT_LE(sounds[0].pitch, 1);
}

TEST(TowerGame, AMissedBlockFallsInViewAndItsRoundIsKeptBeforeTheNextBegins)
{
    // A stored best of 2 puts the greeting at the second drop, and the 5 earlier game overs make
    // this one the sixth.
    TowerGame game({}, 2, 5, nullptr, 3);
    wait(game, 1);
    for (int i = 0; i < 3; ++i) {
        const int score = game.score();
        while (game.score() == score)
            game.step(dropNear(game, 0));
        // The call is made after each of the three drops, so the greeting must come at a score of
        // 2 and not again at 3, although that is a new best.
        EXPECT_EQ(game.takeBestReached(), game.score() == 2)
            << "the marker greets the best when it is reached";
    }
    while (game.phase() == Phase::Playing)
        game.step({.fire = std::abs(offset(game)) > 0.95});
    // Available at once, while the block still falls and before the panel appears.
    const auto over = game.takeGameOver();
    ASSERT_TRUE(over) << "kept at the miss";
    EXPECT_EQ(over->score, 3);
    EXPECT_EQ(over->newBest, 3);
    EXPECT_EQ(over->gameOvers, 6);
    EXPECT_EQ(game.highScore(), 3);

    ASSERT_EQ(game.pieces().size(), 1u);
    const double missedAt = game.pieces()[0].block.centre.y;
    // Fire is held through the fall to show that it neither hurries the panel nor drops another
    // block.
    wait(game, 0.5, {.fire = true});
    EXPECT_LT(game.pieces()[0].block.centre.y, missedAt - 0.3) << "it falls where it can be seen";
    EXPECT_EQ(game.phase(), Phase::Falling);
    wait(game, 0.5);
    EXPECT_EQ(game.phase(), Phase::Panel);
    EXPECT_EQ(game.score(), 3) << "the panel shows the round's score";
    // Stops just short of the panel's three seconds with fire held, so the single step that
    // follows is what starts the next round.
    wait(game, 3 - 0.02, {.fire = true});
    EXPECT_EQ(game.phase(), Phase::Panel);
    game.step({});
    EXPECT_EQ(game.phase(), Phase::Playing);
    EXPECT_TRUE(game.starting());
    EXPECT_EQ(game.score(), 0);
    EXPECT_EQ(game.tower().size(), 1u);
    EXPECT_TRUE(game.pieces().empty());
    EXPECT_EQ(game.round(), 1);
    // The base's middle is at 0.125 and blocks are 0.25 high. With a best of 3 the fourth block
    // above the base would be sliding, at 0.125 + 4 * 0.25 = 1.125.
    EXPECT_DOUBLE_EQ(*game.highScoreMark(), 0.125 + 0.25 * 4) << "where the moving block stands at the best";
    EXPECT_EQ(game.takeGameOver(), std::nullopt) << "counted once";
    EXPECT_EQ(game.exit(), std::nullopt);
}

TEST(TowerGame, ACutOffPieceFallsBesideTheTowerComesToRestOnTheGroundAndIsGoneAfterTenSeconds)
{
    TowerGame game = standingStill(0.5);
    wait(game, 1.02);
    game.step({.fire = true});
    ASSERT_EQ(game.pieces().size(), 1u);
    // Half of the block is cut off here. Four seconds give it time to fall and settle, and two
    // positions half a second apart then show whether it is at rest.
    wait(game, 4);
    ASSERT_EQ(game.pieces().size(), 1u);
    const Vector rest = game.pieces()[0].block.centre;
    wait(game, 0.5);
    const Vector later = game.pieces()[0].block.centre;
    EXPECT_LT((later - rest).length(), 0.01) << "at rest";
    EXPECT_LT(rest.y, 0.5) << "on the ground, below where it was cut";
    EXPECT_GT(rest.x, 0.5) << "on its own side, off the tower";
    EXPECT_EQ(game.tower().size(), 2u);
    // Brings the time since the cut to 10.5 seconds, past the ten that a piece lasts.
    wait(game, 6);
    EXPECT_TRUE(game.pieces().empty());
}

// The back key leaves as the user's choice only while the first round starts, and as finished after; the
// exit button always as the user's choice. Leaving counts no game over.
Moment towerAfter(double seconds)
{
    return [seconds] {
        // Starting from 4 game overs lets the check afterwards tell an unchanged count from one
        // that was reset or raised.
        auto game = std::make_shared<TowerGame>(Settings{}, 0, 4, nullptr, 1);
        wait(*game, seconds);
        return game;
    };
}

const auto noGameOverCounted = on<TowerGame>([](TowerGame& game) {
    EXPECT_EQ(game.gameOvers(), 4);
    EXPECT_EQ(game.takeGameOver(), std::nullopt);
});

INSTANTIATE_TEST_SUITE_P(TowerGame, WaysOut,
                         testing::ValuesIn(waysOutInTheDelayAndInPlay(towerAfter, 2, ExitType::Finished,
                                                                      noGameOverCounted)),
                         WaysOut::name);

TEST(TowerGame, NothingSlidesOrDropsBeforeTheStartDelayIsOver)
{
    TowerGame early({}, 0, 0, nullptr, 1);
    // A copy, since a reference would follow the game's own block and the comparison could never
    // fail.
    const Block before = *early.moving();
    wait(early, 0.98, {.fire = true});
    EXPECT_EQ(early.moving()->centre, before.centre);
    EXPECT_EQ(early.tower().size(), 1u);
}

} // namespace
} // namespace oskelund::arcade::tower
