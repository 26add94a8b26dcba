/*
 * Plays puzzles with real mouse, touch and window events and checks what they leave in the stars,
 * levels and counters. Two tests go through a visit and its menu, while the others start from a
 * fixture that has a puzzle ready and one piece's move worked out, and then disturb the drag
 * halfway. Moves are kept in the stage's coordinates and turned into window positions just before
 * each event.
 */
#include "harness/TestApp.h"

#include <QTest>

#include <gtest/gtest.h>

namespace oskelund::test {
namespace {

using namespace std::chrono_literals;

TEST(PuzzleJourney, AWholeVisitInWhichOneWrongDropCostsOneStar)
{
    const Game& game = catalogue()[0];
    TestApp app;
    app.showWindow();
    app.startGame(game.index, 12);
    app.click("closeTips");

    // A copy, so that its pieces and targets stay as they are when the visit moves on.
    const Puzzle first = app.play().puzzle()->puzzle();
    const std::vector<int> due = piecesToPlace(first);
    ASSERT_GE(due.size(), 2u);
    // The first piece is dropped on the second one's target, which is why two pieces are needed.
    app.dragPiece(due[0], *first.pieces[due[1]].target);
    app.wait(1s);
    while (app.awaitPuzzle())
        app.solvePuzzle();

    std::vector<int> stars;
    // The visit's five results are read from slots 5 to 9, with the spoilt first puzzle in slot 5.
    for (int slot = 5; slot < 10; ++slot)
        stars.push_back(app.student().get(keys::starSlot(game, slot)));
    EXPECT_EQ(stars, (std::vector{4, 5, 5, 5, 5}));
    EXPECT_EQ(app.student().level(game), 13);
    EXPECT_EQ(app.preferences().get(keys::currentGameStep), 1);
}

class MidDrag : public testing::Test {
protected:
    MidDrag()
    {
        app.preferences().set(keys::puzzleTipsClosed, true);
        app.startGame(2, 20);
        app.awaitPuzzle();
        const Puzzle& puzzle = app.play().puzzle()->puzzle();
        piece = piecesToPlace(puzzle).front();
        move = moveOf(*app.play().puzzle(), piece, *puzzle.pieces[piece].target, app.services().pictures);
    }

    void expectNothingHappened()
    {
        app.wait(1s);
        const LivePuzzle& live = *app.play().puzzle();
        // The fixed pieces come first among the poses: with 3 of them, movable piece 1 is at index
        // 4.
        EXPECT_EQ(live.poses()[live.puzzle().fixed.size() + piece].box.topLeft(),
                  live.puzzle().pieces[piece].home);
        EXPECT_EQ(live.scorecard().stars(), 5);
    }

    // The order of these two matters: the window is made from the app, and both are ready before
    // the constructor's body starts the game.
    TestApp app;
    Window* window = &app.showWindow();
    int piece = 0;
    Move move;
};

TEST_F(MidDrag, AReleaseOutsideTheWindowSendsThePieceHome)
{
    QTest::mousePress(window, Qt::LeftButton, {}, app.inWindow(move.from));
    QTest::mouseMove(window, {1500, 900});
    QTest::mouseRelease(window, Qt::LeftButton, {}, {1500, 900});
    expectNothingHappened();
}

TEST_F(MidDrag, LosingTheFocusSendsThePieceHome)
{
    QTest::mousePress(window, Qt::LeftButton, {}, app.inWindow(move.from));
    QTest::mouseMove(window, app.inWindow(move.to));
    // The focus must go before the release, since a release on the target would otherwise place
    // the piece.
    app.screens().setFocused(false);
    QTest::mouseRelease(window, Qt::LeftButton, {}, app.inWindow(move.to));
    expectNothingHappened();
}

TEST_F(MidDrag, AResizeKeepsThePieceInHand)
{
    QTest::mousePress(window, Qt::LeftButton, {}, app.inWindow(move.from));
    window->resize(1400, 600);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->rootObject()->width() == 1400; }));
    // The stage of 2048 by 1536 is scaled to the height of 600, which makes it 800 wide with 300
    // left free on each side. Its far corner is thus at 300 + 800 = 1100.
    EXPECT_EQ(app.inWindow({2048, 1536}), QPoint(1100, 600));
    // The target is mapped again here, as its place in the window has changed since the press.
    QTest::mouseMove(window, app.inWindow(move.to));
    QTest::mouseRelease(window, Qt::LeftButton, {}, app.inWindow(move.to));
    EXPECT_TRUE(app.play().puzzle()->solved());
}

// Each statement sends one touch event, in which the finger that does nothing is listed as
// stationary. Lifting the second finger must not drop the first one's piece, and the solved puzzle
// counts once.
TEST_F(MidDrag, ASecondFingerDoesNotDisturbTheFirst)
{
    QPointingDevice* screen = QTest::createTouchDevice();
    const QPoint other = app.inWindow(app.play().puzzle()->poses().back().box.center());
    QTest::touchEvent(window, screen).press(0, app.inWindow(move.from));
    QTest::touchEvent(window, screen).stationary(0).press(1, other);
    QTest::touchEvent(window, screen).move(0, app.inWindow(move.to)).stationary(1);
    QTest::touchEvent(window, screen).stationary(0).release(1, other);
    EXPECT_FALSE(app.play().puzzle()->solved());
    QTest::touchEvent(window, screen).release(0, app.inWindow(move.to));
    EXPECT_TRUE(app.play().puzzle()->solved());
    EXPECT_EQ(app.preferences().get(keys::totalSolvedPuzzles), 1);
}

TEST(PuzzleJourney, TheMenuLeadsHomeInTwoStepsAndSilencesTheInstruction)
{
    TestApp app;
    app.showWindow();
    app.startGame(8, 130);
    app.click("openMenu");
    app.click("toggleSound");
    EXPECT_TRUE(app.preferences().get(keys::soundOn));
    app.click("goHome");
    EXPECT_NE(app.screens().currentName(), screenName::puzzles);
    EXPECT_GE(app.speaker.speechStops, 1);
}

} // namespace
} // namespace oskelund::test
