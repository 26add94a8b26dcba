/*
 * Builds outdoor scenery from loaded artwork and computed paths, all in stage pixels. A hill
 * starts as a few points, which curveThrough joins smoothly and groundUnder closes into an area
 * that can be filled.
 */
#include "cast/Countryside.h"

#include "drawing/Colours.h"
#include "drawing/Shapes.h"
#include "games/Puzzle.h"

namespace oskelund::packager {

Drawing fromStage(const Drawing& scene)
{
    return scene.transformed(QTransform::fromScale(1 / globalScale, 1 / globalScale));
}

Drawing countryside(double horizon)
{
    const Drawing cloud = art("countryside/cloud");
    const auto hills = [&](const QList<QPointF>& tops, const Fill& fill) {
        // The tops are given relative to the horizon, negative being higher: with a horizon of
        // 500, {330, -130} lies at y 370.
        return shape(groundUnder(curveThrough(tops).translated(0, horizon)), fill);
    };
    // Runs from back to front. Each hill's fill reaches the foot of the stage, and the meadow,
    // coming last, covers what lies below the horizon.
    return layers({
        rectangle(boxOf(QSizeF(stageSize.width(), horizon)), verticalGradient("#d5e8f3", "#f3f6ee")),
        cloud.fit({430, 90, 280, 105}),
        cloud.mirrored().fit({1400, 70, 250, 100}),
        hills({{0, -60}, {330, -130}, {800, -50}, {1400, -80}, {1780, -140}, {2048, -90}}, "#d6e5dc"),
        hills({{0, -70}, {450, -20}, {1100, -60}, {1650, -25}, {2048, -45}}, "#c9ddc4"),
        rectangle(QRectF(QPointF(0, horizon), QPointF(stageSize.width(), stageSize.height())),
                  verticalGradient("#dce9c8", "#c8dfae")),
    });
}

Drawing tree(QPointF foot, double height)
{
    // The box is a square centred over the foot: foot (300, 500) and height 200 give x 200 to 400
    // and y 300 to 500.
    return art("countryside/tree").fit({foot.x() - height / 2, foot.y() - height, height, height}, standing);
}

Drawing standingPlace(QPointF foot, QSizeF size)
{
    return ellipse(boxAround(foot, size), translucent("#fffaf0", 0.85), {"#94733f", 5, true});
}

QPainterPath curveThrough(const QList<QPointF>& points)
{
    // Lets an end point stand in for the neighbour that it lacks.
    const auto at = [&](qsizetype i) { return points[std::clamp<qsizetype>(i, 0, points.size() - 1)]; };
    QPainterPath curve(points.front());
    // A Catmull-Rom spline as Bézier pieces, passing through every point. For (0, 0), (60, 30),
    // (120, 0) the first piece has the control points (10, 5) and (40, 30). `points` must not be
    // empty.
    for (qsizetype i = 1; i < points.size(); ++i)
        curve.cubicTo(at(i - 1) + (at(i) - at(i - 2)) / 6, at(i) - (at(i + 1) - at(i - 1)) / 6, at(i));
    return curve;
}

QPainterPath groundUnder(QPainterPath skyline)
{
    // Continues from the line's last point, so the line has to run from left to right or the area
    // would cross itself.
    skyline.lineTo(stageSize.width(), stageSize.height());
    skyline.lineTo(0, stageSize.height());
    skyline.closeSubpath();
    return skyline;
}

} // namespace oskelund::packager
