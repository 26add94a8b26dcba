#pragma once

#include "games/Puzzle.h"

namespace oskelund {

// Layouts name a picture's centre or the point it stands on; a puzzle holds its top-left corner.
// Sizes are logical.

constexpr QPointF centredAt(QPointF centre, QSize size, double scale = 1)
{
    return centre - QPointF(size.width(), size.height()) * (globalScale * scale / 2);
}

constexpr QPointF standingAt(QPointF foot, QSize size, double scale = 1)
{
    return foot - QPointF(size.width() / 2.0, size.height()) * (globalScale * scale);
}

// Piece::entryX of pieces that queue up beside the stage, `place` 0 nearest.

constexpr double queueOnLeft(int place = 0)
{
    return -230 - 240 * place;
}

constexpr double queueOnRight(int place = 0)
{
    return stageSize.width() + 300 * place;
}

} // namespace oskelund
