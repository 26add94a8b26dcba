/*
 * Draws each sign from strokes and circles at a fixed size around the origin, then scales and
 * moves it to its place in one step, so that stroke widths grow with the sign.
 */
#include "cast/MathSigns.h"

#include "drawing/Shapes.h"

namespace oskelund::packager {
namespace {

using enum numbers::Sign;

// Around the origin, 100 across.
Drawing signAtOrigin(numbers::Sign sign, QColor colour)
{
    const Stroke stroke{colour, 18};
    // The ends stop at 41, which leaves half of the stroke's 18 to reach 50.
    const Drawing bar = line({-41, 0}, {41, 0}, stroke);
    // Mirrors the left-facing signs, so that each pair shares one set of points.
    const double direction = sign == Open || sign == Less ? -1 : 1;
    QPainterPath path;
    switch (sign) {
    case Plus: return bar + line({0, -41}, {0, 41}, stroke);
    case Minus: return bar;
    case Times: return line({-33, -33}, {33, 33}, stroke) + line({-33, 33}, {33, -33}, stroke);
    case Divide: return bar + circle({0, -35}, 13, colour) + circle({0, 35}, 13, colour);
    case Equals:
    case Same: return bar.moved(0, -21) + bar.moved(0, 21);
    case Open:
    case Close:
        path.moveTo(-9 * direction, -46);
        // The curve gets only halfway to its control point: from -9 towards 27 it bulges to 9.
        path.quadTo({27 * direction, 0}, {-9 * direction, 46});
        return shape(path, {}, {colour, 8.5});
    case Greater:
    case Less:
        path.addPolygon(QPolygonF({{-38 * direction, -38}, {40 * direction, 0}, {-38 * direction, 38}}));
        return shape(path, {}, stroke);
    }
    return {};
}

} // namespace

Drawing mathSign(numbers::Sign sign, QPointF centre, double size, QColor colour)
{
    // With size 50 and centre (200, 100), the point (41, 0) lands on (220.5, 100).
    return signAtOrigin(sign, colour).transformed({size / 100, 0, 0, size / 100, centre.x(), centre.y()});
}

} // namespace oskelund::packager
