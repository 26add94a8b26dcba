/*
 * Starts six games in the running app and checks that each target has exactly one gap picture
 * under its middle, and that the puzzle has as many gaps as targets.
 */
#include "harness/TestApp.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace oskelund::test {
namespace {

// Arithmetic, opposites, order of operations, reading, writing, and read and compare.
TEST(Gaps, EachIsDrawnBehindThePiecesAndHoldsTheMiddleOfOneTarget)
{
    TestApp app;
    for (const auto& [game, level] : {std::pair(12, 108), {27, 8}, {40, 25}, {42, 79}, {43, 80}, {44, 42}}) {
        SCOPED_TRACE(game);
        app.startGame(game, level);
        app.awaitPuzzle();
        const Puzzle& puzzle = app.play().puzzle()->puzzle();
        const std::vector<Pose> rows = app.play().stage()->poses();
        // The pieces are the last rows, in the puzzle's own order, so the rows before this one are
        // those drawn behind them.
        const auto pieceRows = rows.end() - std::ssize(puzzle.pieces);

        std::size_t targets = 0;
        for (const Piece& piece : puzzle.pieces) {
            if (!piece.target)
                continue;
            // A target is a top left corner, so the middle needs the size of the piece's box. The
            // piece's address gives its row.
            const QPointF middle =
                QRectF(*piece.target, pieceRows[&piece - puzzle.pieces.data()].box.size()).center();
            const auto holdsIt = [&](const Pose& row) {
                return row.file.contains("gap_") && row.box.contains(middle);
            };
            EXPECT_EQ(std::count_if(rows.begin(), pieceRows, holdsIt), 1);
            ++targets;
        }
        EXPECT_EQ(puzzle.gaps.size(), targets);
    }
}

} // namespace
} // namespace oskelund::test
