/*
 * Turns picture files into rectangles on the stage: the whole box, the inked part and the squares
 * that catch a dropped piece. Each Figure gets its shape through requirePicture(), so a missing
 * file throws while the Figure is being built.
 */
#include "puzzle/Geometry.h"

#include "support/Error.h"

namespace oskelund {
namespace {

constexpr double markerSide = 100;

} // namespace

PictureShapes::Shape requirePicture(PictureShapes& pictures, const QString& file)
{
    const auto shape = pictures.shape(file);
    if (!shape)
        throw Error(QStringLiteral("The picture \"%1\" is missing.").arg(file));
    return *shape;
}

Figure::Figure(PictureShapes& pictures, const QString& file, double scale)
{
    const auto [size, ink] = requirePicture(pictures, file);
    m_size = QSizeF(size) * scale;
    m_ink = {QPointF(ink.topLeft()) * scale, QSizeF(ink.size()) * scale};
}

QRectF Figure::marker(QPointF topLeft, double targetScale) const
{
    return squareAround(box(topLeft).center(), markerSide * targetScale);
}

QRectF Figure::ownMarker(const Piece& piece) const
{
    // The union is one rectangle around both areas, including any space between them. A piece
    // without a target makes value() throw.
    return marker(piece.target.value(), piece.targetScale) | piece.bin;
}

QRectF squareAround(QPointF centre, double side)
{
    return {centre.x() - side / 2, centre.y() - side / 2, side, side};
}

} // namespace oskelund
