#include "harness/TestApp.h"

#include <gtest/gtest.h>

namespace oskelund::test {
namespace {

// A window is slow to open, so each serves several games.
constexpr int groupCount = 8;

class EveryGame : public testing::TestWithParam<int> {};

// Unlike the sweep, this meets the buttons and captions that lie over the stage.
TEST_P(EveryGame, IsSolvedByPointerAtItsFirstMiddleAndTopLevel)
{
    TestApp app;
    app.preferences().set(keys::puzzleTipsClosed, true);
    Window& window = app.showWindow();

    for (int index = GetParam(); index < gameCount; index += groupCount) {
        const Game& game = catalogue()[index];
        for (const int level : {1, game.maxLevel / 2, game.maxLevel}) {
            SCOPED_TRACE(testing::Message() << "game " << index << ", level " << level);
            const int solvedBefore = app.student().get(keys::solvedPuzzles);
            app.startGame(index, level);
            ASSERT_TRUE(app.awaitPuzzle());
            window.grabWindow();
            app.solvePuzzle();
            EXPECT_EQ(app.play().puzzle()->scorecard().stars(), 5);
            EXPECT_EQ(app.student().get(keys::solvedPuzzles), solvedBefore + 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryGame, testing::Range(0, groupCount));

} // namespace
} // namespace oskelund::test
