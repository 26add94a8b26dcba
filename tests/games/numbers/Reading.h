#pragma once

#include "testing/Described.h"
#include "testing/Visit.h"

// Reads a number puzzle as a person would, from the pictures and their places.
namespace oskelund::test {

// The 12 of "images/numb_n12.png".
inline int numberOn(const QString& file)
{
    return baseName(file).mid(6).toInt();
}

// Of a card of this declared side.
inline QPoint centreOf(QPointF topLeft, double scale, int side = 256)
{
    return (topLeft + QPointF(side, side) * scale).toPoint();
}

// The one piece that has a target.
inline Piece marked(const Puzzle& puzzle)
{
    const auto hasTarget = [](const Piece& piece) { return piece.target.has_value(); };
    if (std::ranges::count_if(puzzle.pieces, hasTarget) != 1)
        throw std::logic_error("exactly one card must be correct");
    return *std::ranges::find_if(puzzle.pieces, hasTarget);
}

inline int answerOf(const Puzzle& puzzle)
{
    return numberOn(marked(puzzle).file);
}

inline QPoint gapOf(const Puzzle& puzzle, int side = 256)
{
    const Piece piece = marked(puzzle);
    return centreOf(*piece.target, piece.scale, side);
}

} // namespace oskelund::test
