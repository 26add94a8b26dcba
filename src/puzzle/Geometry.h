#pragma once

#include "games/Puzzle.h"
#include "support/PictureShapes.h"

#include <QRectF>

namespace oskelund {

// Throws Error if the picture is missing: without it a puzzle might have no solution.
PictureShapes::Shape requirePicture(PictureShapes& pictures, const QString& file);

// A picture file at the scale at which it is shown.
class Figure {
public:
    Figure(PictureShapes& pictures, const QString& file, double scale);

    QRectF box(QPointF topLeft) const { return {topLeft, m_size}; }
    QRectF ink(QPointF topLeft) const { return m_ink.translated(topLeft); }
    // The invisible square that marks the place where the picture's corner would be at `topLeft`.
    QRectF marker(QPointF topLeft, double targetScale) const;
    // What a piece with a target must overlap to be placed.
    QRectF ownMarker(const Piece& piece) const;

private:
    QSizeF m_size;
    QRectF m_ink;
};

// The square of the given side around a point.
QRectF squareAround(QPointF centre, double side);

} // namespace oskelund
