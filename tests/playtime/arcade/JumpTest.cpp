/*
 * Plays whole rounds of JumpGame with scripted players, then checks the Scene and the SpriteRows
 * that present a game. The game advances a step at a time on the Controls that a player function
 * derives from its current state. Game overs, sounds and the exit are read from it between steps.
 * Its constructor takes a seed, the best score so far, the game overs so far and, where a test
 * narrows them, the kinds of section to place.
 */
#include "ArcadeChecks.h"
#include "playtime/arcade/Runner.h"
#include "playtime/arcade/jump/JumpGame.h"
#include "playtime/arcade/jump/Looks.h"
#include "playtime/arcade/jump/Planner.h"
#include "playtime/arcade/jump/Scene.h"

#include <gmock/gmock.h>

#include <set>

namespace oskelund::arcade::jump {
namespace {

// Taps every third of a second: it takes the first coins and then runs into whatever comes.
Controls tapper(const JumpGame& game)
{
    // Counting in whole ticks makes the remainder exact: ticks 0, 20, 40 and so on of the playing
    // phase tap, and the other phases get no tap.
    return {.fire = game.phase() == Phase::Playing && ticksIn(game.phaseTime()) % 20 == 0};
}

// Taps until the ball is above the floor's view and then lets it fall.
void climbAndFall(JumpGame& game)
{
    // The speed limit spaces the taps, as a new one waits until the last has nearly spent its
    // rise. The loop also ends on a death, which the two assertions tell apart from success. A
    // failed assertion here returns from this helper only, not from the test that called it.
    while (game.floorShown() && !game.ball().dead) {
        const Ball& ball = game.ball();
        game.step({.fire = ball.position.y < 4.5 && ball.speed < 1});
    }
    ASSERT_FALSE(game.floorShown());
    ASSERT_FALSE(game.ball().dead);
}

void run(JumpGame& game, double seconds, const std::function<Controls(const JumpGame&)>& player)
{
    // The player is asked anew before each step, so it sees the state that the previous step left.
    for (int i = 0; i < ticksIn(seconds); ++i)
        game.step(player(game));
}

TEST(JumpGame, EverySectionLetsABallOfEveryColourThrough)
{
    for (const SectionKind& kind : sectionKinds()) {
        std::set<int> colours; // that the ball brought into a section of this kind
        for (std::uint32_t seed = 1; seed <= 4; ++seed) {
            // With a single kind to place, each section above the start is of the kind under test.
            // The goal is three of its gaps beyond the start, and the 120 seconds make a stuck
            // player fail the check on height instead of looping for ever.
            JumpGame game(seed, 0, 0, {&kind});
            const double goal = startSection().gap + 3 * kind.gap;
            for (int i = 0; i < ticksIn(120) && game.ball().position.y < goal && !game.ball().dead; ++i) {
                game.step(carefulPlayer(game));
                // Looking no further than one unit above the foot records the colour the ball
                // enters with, not one it may take on higher up.
                for (const PlacedSection& section : game.sections())
                    if (section.kind == &kind && game.ball().position.y > section.foot &&
                        game.ball().position.y < section.foot + 1)
                        colours.insert(game.ball().colour);
            }
            EXPECT_FALSE(game.ball().dead)
                << kind.name << ", seed " << seed << ", at " << game.ball().position.y;
            EXPECT_GE(game.ball().position.y, goal) << kind.name << ", seed " << seed;
        }
        // The four seeds together must bring in every colour, or a section that stops one of them
        // could pass unnoticed.
        EXPECT_EQ(colours.size(), std::size_t(colourCount)) << kind.name;
    }
}

TEST(JumpGame, AScriptedPlayerScoresAndTheThirtiethGameOverEndsThePlayTimeOnce)
{
    JumpGame game(5, 3, 0);
    // The hour of play is a ceiling, so that a game which never finishes still ends the test.
    const PlayedRounds played = playTakingGameOvers(game, tapper, ticksIn(3600));
    EXPECT_EQ(played.result.exit, ExitType::Finished);
    // The stored best of 3 is where the count of new bests starts, and the best returned is the
    // one the game must hold at the end.
    const int best = expectGameOversCounted(played.overs, 30, 3);
    int total = 0;
    for (const GameOver& over : played.overs)
        total += over.score;
    EXPECT_GT(total, 30) << "the scripted player takes coins";
    EXPECT_EQ(game.highScore(), best);
    expectExitKept(game, ExitType::Finished);
}

// The back key finishes once play has begun; the exit button leaves; neither counts a game over.
Moment jumpAfter(double seconds)
{
    // The game is made when the moment is played, not when the case is listed, so each case gets
    // its own. That is why the seconds are captured by value.
    return [seconds] {
        auto game = std::make_shared<JumpGame>(1, 0, 4);
        run(*game, seconds, [](const JumpGame&) { return Controls{}; });
        return game;
    };
}

const auto noGameOverCounted = on<JumpGame>([](JumpGame& game) { EXPECT_EQ(game.gameOvers(), 4); });

INSTANTIATE_TEST_SUITE_P(JumpGame, WaysOut,
                         testing::ValuesIn(waysOutInTheDelayAndInPlay(jumpAfter, 2, ExitType::Finished,
                                                                      noGameOverCounted)),
                         WaysOut::name);

TEST(JumpGame, ABallBelowTheViewDiesAndItsRoundIsKeptBeforeTheNext)
{
    // The best of 100 is well above what this round needs, and the 7 earlier game overs make the
    // next one number 8.
    JumpGame game(2, 100, 7);
    run(game, 1.1, [](const JumpGame&) { return Controls{}; });
    EXPECT_EQ(game.ball().position.y, 0) << "the floor holds the ball at the start";
    climbAndFall(game);
    // Read before the death, because the next round sets the game's score back to 0.
    const int score = game.score();
    EXPECT_GT(score, 0);
    while (!game.ball().dead)
        game.step({});
    EXPECT_LT(game.deathAt().y, game.camera() - JumpGame::halfHeight);
    EXPECT_EQ(game.takeGameOver(), std::nullopt) << "the death shows first";
    // A little longer than the dying phase, so that the game has reached the panel and its game
    // over can be taken.
    run(game, JumpGame::dyingSeconds + 0.05, [](const JumpGame&) { return Controls{}; });
    const auto over = game.takeGameOver();
    ASSERT_TRUE(over);
    EXPECT_EQ(over->score, score);
    EXPECT_EQ(over->gameOvers, 8);
    EXPECT_EQ(game.phase(), Phase::Panel);
    ASSERT_TRUE(game.canOpenShop());
    game.openShop();
    // Twice the panel's time passes with fire held, so neither the time nor the taps may close the
    // shop.
    run(game, 2 * JumpGame::panelSeconds, [](const JumpGame&) { return Controls{.fire = true}; });
    EXPECT_EQ(game.phase(), Phase::Shop) << "the next round waits while the shop is open";
    game.touchShop();
    // The touch starts the idle time again. This stops 0.1 seconds short of it and the next run
    // goes 0.1 seconds past it, so the closing is caught between the two.
    run(game, JumpGame::shopIdleSeconds - 0.1, [](const JumpGame&) { return Controls{}; });
    EXPECT_EQ(game.phase(), Phase::Shop) << "a touch keeps it open for another while";
    run(game, 0.2, [](const JumpGame&) { return Controls{}; });
    EXPECT_EQ(game.phase(), Phase::Playing) << "left untouched, it closes and play goes on";
    EXPECT_EQ(game.score(), 0);
    EXPECT_TRUE(game.starting());
    game.step({.cancel = true});
    EXPECT_EQ(game.exit(), ExitType::Finished)
        << "the back key in a later round's delay finishes, as in play";
}

TEST(JumpGame, TheSquashOfAFastFallHasALimit)
{
    JumpGame game(3, 0, 0);
    // Lets the start delay run out, so that the tap that follows lifts the ball.
    run(game, 1.1, [](const JumpGame&) { return Controls{}; });
    game.step({.fire = true});
    const auto [riseX, riseY] = game.squash();
    EXPECT_LT(riseX, 1);
    EXPECT_GT(riseY, 1);
    climbAndFall(game);
    while (!game.ball().dead) {
        // Checked at each step of the fall, as the stretch may be greatest at any point of it and
        // not just at the end.
        game.step({});
        const auto [x, y] = game.squash();
        ASSERT_GE(std::min(x, y), 0.75);
        ASSERT_LE(std::max(x, y), 1.25);
    }
}

TEST(JumpGame, AColourBallGivesAnotherColourWhereThereIsOne)
{
    Random random(4);
    // The choice is random, so each case is drawn many times. A set holding nothing but the
    // present colour, or nothing at all, leaves the colour as it is.
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(JumpGame::otherColour({2}, 2, random), 2);
        EXPECT_EQ(JumpGame::otherColour({1, 3}, 3, random), 1);
        EXPECT_NE(JumpGame::otherColour({0, 1, 2, 3}, 0, random), 0);
        EXPECT_EQ(JumpGame::otherColour({}, 1, random), 1);
    }
}

TEST(JumpGame, AKindOfNoChanceIsNeverPlaced)
{
    // A copy, so the shared list keeps its own chance. It is declared before the game because the
    // game is given its address, and the check below recognises the kind by that address.
    SectionKind never = sectionKinds().front();
    never.chance = 0;
    // The second kind gives the game something it can place.
    JumpGame game(6, 0, 0, {&never, &sectionKinds()[1]});
    run(game, 30, carefulPlayer);
    for (const PlacedSection& section : game.sections())
        EXPECT_NE(section.kind, &never);
}

TEST(JumpScene, ShowsTheBallInItsLookAndColourThePartsInViewAndASparkleForEachCoin)
{
    JumpGame game(7, 0, 0);
    Scene scene(3);
    int sparkles = 0;
    for (int i = 0; i < ticksIn(20) && !game.ball().dead; ++i) {
        game.step(carefulPlayer(game));
        // The scene must follow after each step: the sounds are taken out of the game, so those of
        // this tick reach the scene here or not at all.
        scene.follow(game, game.takeSounds());
        const std::vector<Sprite> sprites = scene.sprites(game);
        const int colour = game.palette()[std::size_t(game.ball().colour)];
        ASSERT_EQ(sprites.front().picture, pictureFile(ballPicture(3, colour)));
        for (const Sprite& sprite : sprites) {
            // The longer side is more than a turned picture needs: a square of side 2 turned by 45
            // degrees reaches about 1.41 from its middle, within the 2 allowed.
            const double reach = std::max({sprite.width, sprite.height, 1.0}); // however it is turned
            ASSERT_GT(sprite.y + reach, 0) << sprite.picture.toStdString();
            ASSERT_LT(sprite.y - reach, 2 * JumpGame::halfHeight) << sprite.picture.toStdString();
        }
        // Keeps the largest number seen in one tick, since a sparkle need not last until the run
        // ends.
        sparkles = std::max<int>(sparkles, int(std::ranges::count_if(sprites, [](const Sprite& sprite) {
                                     return sprite.picture.contains("sparkle");
                                 })));
    }
    EXPECT_FALSE(game.ball().dead);
    EXPECT_GT(game.score(), 0);
    EXPECT_GE(sparkles, 1);
}

TEST(JumpScene, AThingKeepsItsRowAndALeftRowGoesFirstToTheSamePicture)
{
    SpriteRows rows;
    const auto sprite = [](std::uint64_t id, const char* picture) {
        return Sprite{.id = id, .picture = picture};
    };
    // The rows start as ball, coin, bar. In the next list coin 5 is gone, so coin 8 takes row 1,
    // bar 6 stays in row 2 although it is now listed second, and bar 7, with no bar's row free,
    // gets a new row 3.
    rows.assign({sprite(1, "ball"), sprite(5, "coin"), sprite(6, "bar")});
    const auto& after =
        rows.assign({sprite(1, "ball"), sprite(6, "bar"), sprite(7, "bar"), sprite(8, "coin")});
    ASSERT_EQ(after.size(), 4u);
    EXPECT_EQ(after[0].sprite.id, 1u);
    EXPECT_EQ(after[1].sprite.id, 8u) << "the new coin takes the row the old coin left";
    EXPECT_EQ(after[2].sprite.id, 6u);
    EXPECT_EQ(after[3].sprite.id, 7u);
    // The rows do not shrink with the list: bar 7 stays in row 3 and the three rows without a
    // sprite are kept but not shown.
    const auto& gone = rows.assign({sprite(7, "bar")});
    EXPECT_EQ(gone[3].sprite.id, 7u);
    EXPECT_EQ(std::ranges::count_if(gone, [](const SpriteRows::Row& row) { return row.shown; }), 1);
}

} // namespace
} // namespace oskelund::arcade::jump
