/*
 * Plays puzzle games through a TestApp and a clock that moves by the waits a test asks for, so
 * pauses can be compared exactly. A test typically starts a game at some level, waits until the
 * pieces may be moved, solves, lets time pass, and then reads the screens, the play, the
 * preferences and the log of the fake speaker. Pieces are locked while an instruction is playing,
 * so awaitPuzzle comes before solving. Tests that need another puzzle screen or a tour set that up
 * before the screen is opened.
 */
#include "harness/TestApp.h"
#include "puzzle/Instruction.h"
#include "puzzle/StatisticsSink.h"
#include "testing/FullDisk.h"
#include "testing/Visit.h"

#include <gmock/gmock.h>

namespace oskelund::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Games by what these tests need of them.
constexpr int stored = 0;
constexpr int silentAfterFirst = 2;
constexpr int locking = 8;
constexpr int hiding = 9;
constexpr int ordered = 17;
constexpr int spokenEveryTime = 19;
constexpr int withoutPraise = 48;

class PlayTest : public testing::Test {
protected:
    // Time from the solution to the next puzzle or screen.
    Duration solveAndTime()
    {
        // The wait for the instruction comes before the solution and is not part of the time
        // returned.
        app.awaitPuzzle();
        app.solvePuzzle();
        const Duration solved = app.clock.uptime();
        // The screen's name is tested first, so the play is not asked once the puzzles have been
        // left. Steps of 100 ms make the result a multiple of 100 ms, and the limit of one minute
        // ends the loop when no puzzle or screen follows.
        while (app.screens().currentName() == screenName::puzzles && !app.play().inPlay() &&
               app.clock.uptime() - solved < 1min)
            app.wait(100ms);
        return app.clock.uptime() - solved;
    }

    TestApp app;
};

TEST_F(PlayTest, TheNextPuzzleWaitsForThePraise)
{
    // The first entry spells out std::pair because the list takes its element type from it; the
    // braced entries convert to that type.
    for (const auto& [game, pause] :
         {std::pair(withoutPraise, 1400ms), {silentAfterFirst, 4100ms}, {spokenEveryTime, 7400ms}}) {
        app.startGame(game, 1);
        EXPECT_EQ(solveAndTime(), pause) << "game " << game;
        EXPECT_EQ(app.play().starsEarned(), 1);
    }
}

TEST_F(PlayTest, AGameEndsWithItsReportAndEffectAndGoesHome)
{
    // 9 is the last value of the counter: the game that ends now uses effect 9, and the counter
    // goes back to 1.
    app.preferences().set(keys::transitionTypeCounter, 9);
    app.startGame(silentAfterFirst, 4);
    // The fifth solution, which ends the game, is made by hand below, because solveAndTime would
    // run on until the screen had changed.
    for (int i = 0; i < 4; ++i)
        solveAndTime();
    app.awaitPuzzle();
    app.solvePuzzle();

    app.wait(1400ms);
    EXPECT_EQ(app.play().starsEarned(), 5);
    EXPECT_EQ(app.play().report(), "You have advanced to the next level in Improve Attention to Details.");
    EXPECT_EQ(app.play().transitionEffect(), 9);
    EXPECT_EQ(app.preferences().get(keys::transitionTypeCounter), 1);
    // 1400 + 5900 = 7300 ms after the last solution the report is still up; the screen changes at
    // 7400 ms.
    app.wait(5900ms);
    EXPECT_EQ(app.screens().currentName(), screenName::puzzles);
    app.wait(100ms);
    EXPECT_NE(app.screens().currentName(), screenName::puzzles);
}

TEST_F(PlayTest, TheGamesOwnInstructionIsSpokenWithTheFirstPuzzleOnly)
{
    app.startGame(silentAfterFirst, 1);
    solveAndTime();
    EXPECT_THAT(app.speaker.spoken, ElementsAre("MatchTheCar"));
}

TEST(Instruction, TheWaitDependsOnTheGameAndLeavesOutAMissingClip)
{
    FakeSpeaker speaker;
    speaker.lengths = {{"a", 1000ms}, {"b", 800ms}, {"c", 600ms}, {"d", 1200ms}, {"lost", std::nullopt}};
    const auto speak = [&](SpeechWait wait) {
        return speakInstruction(speaker, words({"a", "b", "c", "d", "lost"}), Language::EN, wait);
    };
    // Whole adds up the four clips that exist, 1000 + 800 + 600 + 1200. ToLastClip stops where "d"
    // begins, 1000 + 800 + 600 = 2400. The missing "lost" does not count as the last clip, or "d"
    // would be in that sum too.
    EXPECT_EQ(speak(SpeechWait::Whole).wait, 3600ms);
    EXPECT_EQ(speak(SpeechWait::ToLastClip).wait, 2400ms);
    EXPECT_EQ(speak(SpeechWait::Brief).wait, 1000ms);
    EXPECT_EQ(speak(SpeechWait::Brief).missing, "lost");
    EXPECT_EQ(speaker.spoken.last(), "a b c d");
}

TEST_F(PlayTest, EachPlayingOfTheInstructionLocksAndHidesThePiecesUntilItEnds)
{
    app.startGame(hiding, 130);
    // The first round looks at the instruction that startGame began, the second at the one begun
    // by the repeat at the end of the first round.
    for (int playing = 1; playing <= 2; ++playing) {
        const Pose piece = app.play().puzzle()->poses().back();
        EXPECT_EQ(piece.opacity, 0);
        app.drag({piece.box.center(), piece.box.center()}, 0ms);
        EXPECT_EQ(app.play().message()->text(), "Movement is disabled during instruction");
        // Asking for a repeat while the instruction is playing must do nothing: the number of
        // spoken instructions stays at 1 in the first round and 2 in the second.
        app.play().repeatInstruction();
        EXPECT_EQ(app.speaker.spoken.size(), playing);

        app.awaitPuzzle();
        EXPECT_EQ(app.play().puzzle()->poses().back().opacity, 1);
        app.play().repeatInstruction();
    }
}

TEST_F(PlayTest, LeavingAnOrderedPuzzleHalfDoneDoesNotSpoilTheNextGame)
{
    app.startGame(ordered, 5);
    app.awaitPuzzle();
    const Puzzle puzzle = app.play().puzzle()->puzzle();
    const int first = piecesToPlace(puzzle).front();
    app.dragPiece(first, *puzzle.pieces[first].target);
    // One placed piece must leave the puzzle unsolved, or Escape would not be leaving it half done
    // and the rest would prove nothing.
    ASSERT_FALSE(app.play().puzzle()->solved());
    app.pressKey(Qt::Key_Escape);

    app.startGame(locking, 1);
    app.awaitPuzzle();
    app.solvePuzzle();
}

TEST_F(PlayTest, HammeringOnSolveForMeCompletesEachTourStepOnce)
{
    const Game& game = catalogue()[withoutPraise];
    app.services().visit = GameVisit::beginTour(app.student(), game, app.services().scenes);
    app.open(screenName::puzzles);
    for (const int level : game.tourLevels) {
        EXPECT_EQ(app.play().visit().level(), level);
        // Sixty presses over six seconds must move the tour on by one step; a press counted twice
        // would show as a skipped level in the next round.
        for (int i = 0; i < 60; ++i) {
            app.screen<PuzzleScreen>().solveForMe();
            app.wait(100ms);
        }
    }
    EXPECT_EQ(app.preferences().get(keys::toursFinished), 1);
    // Puzzles solved for the student on a tour do not count as solved.
    EXPECT_EQ(app.preferences().get(keys::totalSolvedPuzzles), 0);
}

TEST_F(PlayTest, TheTourNamesTheLevelOfThePuzzleThatIsShowing)
{
    app.services().visit =
        GameVisit::beginTour(app.student(), catalogue()[silentAfterFirst], app.services().scenes);
    app.open(screenName::puzzles);
    app.screen<PuzzleScreen>().solveForMe();
    // The solved puzzle stays for 4100 ms, and the line must keep its level until the next puzzle
    // replaces it.
    app.wait(4s);
    EXPECT_EQ(app.play().levelLine(), "Improve Attention to Details: LEVEL 3 of 50");
    app.wait(100ms);
    EXPECT_EQ(app.play().levelLine(), "Improve Attention to Details: LEVEL 4 of 50");
}

TEST_F(PlayTest, APuzzleThatCannotBeSavedIsReportedAndEarnsNothingAndThePlayGoesOn)
{
    const ExpectedWarnings expected;
    app.startGame(stored, 1);
    const QString scene = app.play().sceneName();
    app.awaitPuzzle();
    {
        // The disk is full for the length of this block, so the second solution below can be
        // saved.
        const FullDisk fullDisk;
        app.solvePuzzle();
        app.wait(1s);
        EXPECT_EQ(app.services().playerHash.sceneStatus(scene), PlayerHash::sceneStarted);
        app.wait(4s);
    }
    EXPECT_TRUE(app.screens().notice().startsWith("That did not work"));
    EXPECT_EQ(app.play().starsEarned(), 0);
    // The same scene is offered again, so solving it once more can earn the star that the failed
    // save did not.
    EXPECT_EQ(app.play().sceneName(), scene);

    solveAndTime();
    EXPECT_EQ(app.play().starsEarned(), 1);
    // After the restart the checks read what was stored, and the total of 1 shows that the failed
    // attempt left no count behind.
    app.restart();
    EXPECT_EQ(app.preferences().get(keys::totalSolvedPuzzles), 1);
    EXPECT_EQ(app.services().playerHash.sceneStatus(scene), PlayerHash::sceneCompleted);
}

TEST_F(PlayTest, TheSoundSwitchSilencesEffectsAndPraiseButNotDrops)
{
    app.startGame(silentAfterFirst, 1);
    solveAndTime();
    EXPECT_THAT(app.speaker.effects, ElementsAre("suction"));

    // Sound is off up to here, which is why the first solution gave "suction" alone. With it on,
    // each solution adds "token" and a word of praise.
    app.screen<PuzzleScreen>().toggleSound();
    app.speaker.spoken.clear();
    app.speaker.effects.clear();
    solveAndTime();
    solveAndTime();
    EXPECT_THAT(app.speaker.effects, ElementsAre("suction", "token", "suction", "token"));
    EXPECT_THAT(app.speaker.spoken, ElementsAre("SmilikSounds_Fabulous", "SmilikSounds_Fantastic"));
}

TEST_F(PlayTest, TheMascotTakesTurnsIdlesAndTiresOfTaps)
{
    app.startGame(silentAfterFirst, 1);
    Mascot& mascot = *app.play().mascot();
    QString finishes;
    for (int i = 0; i < 13; ++i) {
        const Mascot::Mood mood = mascot.nextFinishMood();
        finishes += mood == Mascot::Dancing ? 'D' : mood == Mascot::Clapping ? 'C' : 't';
    }
    // Three lesser moods part the big ones. The thirteenth finish is a dance again, where plain
    // turns of dancing and clapping would give a clap.
    EXPECT_EQ(finishes, "DtttCtttDtttD");

    // The pauses add up: a tap at 10 s is answered, one at 12 s comes too soon and finds the
    // mascot resting, and one at 18 s is answered again.
    for (const auto& [pause, mood] :
         {std::pair(10s, Mascot::Tapped), {2s, Mascot::Resting}, {6s, Mascot::Tapped}}) {
        app.wait(pause);
        mascot.tap();
        EXPECT_EQ(mascot.mood(), mood);
    }
    app.wait(7s);
    EXPECT_EQ(mascot.mood(), Mascot::Idle);
}

TEST_F(PlayTest, ASwipeFromTheEdgeOpensTheMenuForThreeSeconds)
{
    app.startGame(silentAfterFirst, 1);
    Menu& menu = *app.screen<PuzzleScreen>().menu();
    // Each of the first two swipes misses by one value: 40 where 39 would do, then 120 where 150
    // is enough.
    menu.swipe(40, 150, 1200);
    menu.swipe(39, 120, 1200);
    EXPECT_FALSE(menu.isOpen());
    menu.swipe(39, 150, 1200);
    app.wait(2900ms);
    EXPECT_TRUE(menu.isOpen());
    app.wait(100ms);
    EXPECT_FALSE(menu.isOpen());
}

TEST_F(PlayTest, StatisticsAreReportedForTheLevelThatWasPlayed)
{
    struct Lines final : StatisticsSink {
        void puzzleShown() override {}
        // Fields 2 and 3, counted from zero, are the bundle and the level.
        void puzzleSolved(const QString& line) override { levels << line.section(',', 2, 3); }
        QStringList levels;
    } sink;
    // Adding under the name already in use makes startGame open this screen, so it has to come
    // first.
    app.screens().add(screenName::puzzles,
                      [&] { return std::make_unique<PuzzleScreen>(app.services(), &sink); });
    app.startGame(silentAfterFirst, 4);
    for (int i = 0; i < 5; ++i)
        solveAndTime();
    // The fifth line still says level 4, although that solution raises the student to level 5.
    EXPECT_EQ(sink.levels, QStringList(5, "3010,4"));
    EXPECT_EQ(app.student().level(catalogue()[silentAfterFirst]), 5);
}

TEST_F(PlayTest, APuzzleThatThePackageCannotSupplyIsReportedAndLeft)
{
    const ExpectedWarnings expected;
    const StoredScenes none;
    PuzzleSource puzzles(pictures(), none);
    Services lacking = [&] {
        const Services& all = app.services();
        // The members are filled by position, so this order must follow the struct. Everything is
        // the app's own except the puzzle source and the stored scenes, which are empty here.
        return Services{all.clock,     all.random,     all.speaker,     all.device,     all.network,
                        all.navigator, all.deployment, all.preferences, all.playerHash, puzzles,
                        none,          all.pictures,   all.translator,  all.visit,      all.handover};
    }();
    app.screens().add(screenName::puzzles, [&] { return std::make_unique<PuzzleScreen>(lacking); });
    app.startGame(0, 3);

    EXPECT_TRUE(app.screens().notice().startsWith("This puzzle cannot be shown."));
    EXPECT_NE(app.screens().currentName(), screenName::puzzles);
    EXPECT_THAT(app.speaker.spoken, IsEmpty());
    EXPECT_EQ(app.student().level(catalogue()[0]), 3);
}

} // namespace
} // namespace oskelund::test
