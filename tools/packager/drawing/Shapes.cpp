/*
 * Describes vector shapes with a fill and a stroke. The functions for particular shapes build a
 * path and hand it to shape(), which makes a Shape node of it. Its frame is the path's bounding
 * box, found once at the start and without the stroke, which counts only in the reach.
 */
#include "drawing/Shapes.h"

#include "drawing/Node.h"

#include <QPainter>

namespace oskelund::packager {
namespace {

class Shape final : public Node {
public:
    Shape(const QPainterPath& path, const Fill& fill, const Stroke& stroke)
        : Node(keyOf("shape", path, fill.brush, stroke.colour, stroke.width, stroke.dashed), {}),
          m_path(path), m_frame(path.boundingRect()), m_fill(fill), m_stroke(stroke)
    {
    }

    QRectF frame(Studio&) const override { return m_frame; }
    // Half the stroke lies outside the path, so a width of 4 adds 2 all round. The round joins
    // never stick out further, as pointed ones could.
    QRectF reach(Studio&) const override { return inset(m_frame, -m_stroke.width / 2); }

    void paint(const Canvas& canvas) const override
    {
        // Painting caches things inside a path, so threads cannot share one.
        QPainterPath path;
        // Adds the elements to a new path, since a plain copy would share its data with m_path.
        // The fill rule does not come along and is set separately.
        path.addPath(m_path);
        path.setFillRule(m_path.fillRule());
        canvas.painter.fillPath(path, m_fill.brush);
        // Qt draws a pen of width 0 as a hairline, not as nothing.
        if (m_stroke.width <= 0)
            return;
        QPen pen(m_stroke.colour, m_stroke.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        if (m_stroke.dashed)
            pen.setDashPattern({3, 3});
        canvas.painter.strokePath(path, pen);
    }

private:
    QPainterPath m_path;
    QRectF m_frame;
    Fill m_fill;
    Stroke m_stroke;
};

Fill spanning(QGradient gradient, QColor first, QColor last)
{
    // Coordinates from 0 to 1 then mean the bounding box of whatever is filled, so one Fill suits
    // shapes of any size.
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setStops({{0, first}, {1, last}});
    return gradient;
}

} // namespace

Fill verticalGradient(QColor top, QColor bottom)
{
    return spanning(QLinearGradient(0, 0, 0, 1), top, bottom);
}

Fill horizontalGradient(QColor left, QColor right)
{
    return spanning(QLinearGradient(0, 0, 1, 0), left, right);
}

Fill radialGradient(QColor centre, QColor rim)
{
    return spanning(QRadialGradient(0.5, 0.5, 0.5), centre, rim);
}

Drawing rectangle(const QRectF& box, const Fill& fill, double cornerRadius, const Stroke& stroke)
{
    QPainterPath path;
    path.addRoundedRect(box, cornerRadius, cornerRadius);
    return shape(path, fill, stroke);
}

Drawing ellipse(const QRectF& box, const Fill& fill, const Stroke& stroke)
{
    QPainterPath path;
    path.addEllipse(box);
    return shape(path, fill, stroke);
}

Drawing circle(QPointF centre, double radius, const Fill& fill, const Stroke& stroke)
{
    return ellipse(boxAround(centre, {2 * radius, 2 * radius}), fill, stroke);
}

Drawing polygon(const QList<QPointF>& corners, const Fill& fill, const Stroke& stroke)
{
    QPainterPath path;
    path.addPolygon(corners);
    // Without this the stroke would leave out the side from the last corner to the first.
    path.closeSubpath();
    return shape(path, fill, stroke);
}

Drawing line(QPointF from, QPointF to, const Stroke& stroke)
{
    QPainterPath path(from);
    path.lineTo(to);
    return shape(path, {}, stroke);
}

Drawing shape(const QPainterPath& path, const Fill& fill, const Stroke& stroke)
{
    return makeDrawing<Shape>(path, fill, stroke);
}

} // namespace oskelund::packager
