/*
 * Moves, scales and fits drawings by changing the painter's transform, never the drawing itself.
 * Placement applies whatever its subclass's transform() returns, to the boxes as well as to the
 * painting. Transformed takes a given change, about a point of the frame if it has a pivot, while
 * Boxed derives its change from the part's frame or measured ink.
 */
#include "drawing/Node.h"
#include "drawing/Studio.h"

#include <QPainter>

namespace oskelund::packager {
namespace {

// For a box 100 wide and 80 high at the origin, `standing` gives (50, 80), the middle of its lower
// edge.
QPointF pointOf(const QRectF& box, Align align)
{
    return {box.x() + box.width() * align.x, box.y() + box.height() * align.y};
}

// Applies `change` about the point `from`, and carries that point to `to`.
QTransform about(QPointF from, const QTransform& change, QPointF to)
{
    return QTransform::fromTranslate(-from.x(), -from.y()) * change *
           QTransform::fromTranslate(to.x(), to.y());
}

class Placement : public Node {
public:
    using Node::Node;

    QRectF frame(Studio& studio) const override { return transform(studio).mapRect(part().frame(studio)); }
    QRectF reach(Studio& studio) const override { return transform(studio).mapRect(part().reach(studio)); }

    void paint(const Canvas& canvas) const override
    {
        canvas.painter.save();
        // Combined with the transform already set, so nested placements add up, the innermost
        // acting first. Restoring it afterwards keeps the change from the layers painted next.
        canvas.painter.setTransform(transform(canvas.studio), true);
        part().paint(canvas);
        canvas.painter.restore();
    }

private:
    virtual QTransform transform(Studio& studio) const = 0;
};

class Transformed final : public Placement {
public:
    Transformed(const Drawing& drawing, const QTransform& change, std::optional<Align> pivot)
        : Placement(
              keyOf("transformed", change, bool(pivot), pivot.value_or(centred).x, pivot.value_or(centred).y),
              {drawing}),
          m_change(change), m_pivot(pivot)
    {
    }

private:
    QTransform transform(Studio& studio) const override
    {
        // The pivot follows the part's frame, not its ink. Without one the change acts about the
        // origin of the plane.
        const QPointF pivot = m_pivot ? pointOf(part().frame(studio), *m_pivot) : QPointF();
        return about(pivot, m_change, pivot);
    }

    QTransform m_change;
    std::optional<Align> m_pivot;
};

class Boxed final : public Placement {
public:
    enum Mode { FitInk, FitFrame, StretchInk };

    Boxed(const Drawing& drawing, Mode mode, const QRectF& box, Align align)
        : Placement(keyOf("boxed", int(mode), box, align.x, align.y), {drawing}), m_mode(mode), m_box(box),
          m_align(align)
    {
    }

    // The box itself, even where the drawing leaves room in it, so later pivots and placed() go by
    // the box.
    QRectF frame(Studio&) const override { return m_box; }

private:
    QTransform transform(Studio& studio) const override
    {
        const QRectF source = m_mode == FitFrame ? part().frame(studio) : studio.ink(part());
        // Nothing to measure by, and the divisions below would be by zero, so the part stays where
        // it is.
        if (source.isEmpty())
            return {};
        double x = m_box.width() / source.width();
        double y = m_box.height() / source.height();
        // Ink of 40 by 20 in a box of 100 by 100 could grow 2.5 or 5 times; the smaller keeps it
        // inside, at 100 by 50. Matching the aligned points then shares out the spare height.
        if (m_mode != StretchInk)
            x = y = std::min(x, y);
        return about(pointOf(source, m_align), QTransform::fromScale(x, y), pointOf(m_box, m_align));
    }

    Mode m_mode;
    QRectF m_box;
    Align m_align;
};

} // namespace

Drawing Drawing::fit(const QRectF& box, Align align) const
{
    return makeDrawing<Boxed>(*this, Boxed::FitInk, box, align);
}

Drawing Drawing::placed(const QRectF& box, Align align) const
{
    return makeDrawing<Boxed>(*this, Boxed::FitFrame, box, align);
}

Drawing Drawing::stretched(const QRectF& box) const
{
    return makeDrawing<Boxed>(*this, Boxed::StretchInk, box, centred);
}

Drawing Drawing::moved(double dx, double dy) const
{
    return transformed(QTransform::fromTranslate(dx, dy));
}

Drawing Drawing::moved(QPointF offset) const
{
    return moved(offset.x(), offset.y());
}

Drawing Drawing::scaled(double factor, Align pivot) const
{
    return scaled(factor, factor, pivot);
}

Drawing Drawing::scaled(double xFactor, double yFactor, Align pivot) const
{
    return makeDrawing<Transformed>(*this, QTransform::fromScale(xFactor, yFactor), pivot);
}

Drawing Drawing::rotated(double degreesClockwise, Align pivot) const
{
    return makeDrawing<Transformed>(*this, QTransform().rotate(degreesClockwise), pivot);
}

Drawing Drawing::mirrored() const
{
    // The pivot is the frame's centre, so the frame stays in place while its content turns over.
    return scaled(-1, 1);
}

Drawing Drawing::flipped() const
{
    return scaled(1, -1);
}

Drawing Drawing::transformed(const QTransform& transform) const
{
    return makeDrawing<Transformed>(*this, transform, std::nullopt);
}

} // namespace oskelund::packager
