#pragma once

#include "puzzle/LivePuzzle.h"

namespace oskelund::test {

// A drag, in stage pixels.
struct Move {
    QPointF from;
    QPointF to;
};

// A point where the piece shows and no nearer one does. None if it is covered.
std::optional<QPointF> grabPoint(const LivePuzzle& puzzle, int piece, PictureShapes& pictures);

// The drag that lays the piece with its corner at `corner`. Fails the test if it cannot be grabbed.
Move moveOf(const LivePuzzle& puzzle, int piece, QPointF corner, PictureShapes& pictures);

// The pieces that have a place, in the order in which they must get there.
std::vector<int> piecesToPlace(const Puzzle& puzzle);

} // namespace oskelund::test
