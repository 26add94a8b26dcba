#include "cast/Countryside.h"
#include "families/Families.h"
#include "games/houses/HouseLayouts.h"

// Drawn in stage pixels. A row of houses has to read as "one behind the other" rather than "left to right":
// each hides a part of the next, their sides and the street run into the distance, and the air pales them.

namespace oskelund::packager {
namespace {

using houses::HouseLayout;

constexpr double horizon = 500;
constexpr QSizeF roomSize(330, 330);
constexpr double halfWidth = 215;
constexpr double halfStorey = 195;
constexpr double eaves = 18;
constexpr double gableHeight = 86;

// "In front of" means on the same storey, so every storey has one colour in all houses.
constexpr std::array storeyColours = {"#e8c07d", "#93b9d1", "#b5a8cf"};

// From a front corner of a house to the back one. It stops just short of the next house's animal.
QPointF depthOf(const HouseLayout& layout)
{
    if (layout.houses() == 1)
        return {120, -40};
    const QPointF step = layout.room(1, 0) - layout.room(0, 0);
    return step * (step.x() - halfWidth - eaves - 138) / step.x();
}

QPointF frontRightCorner(const HouseLayout& layout, int house)
{
    return layout.room(house, 0) + QPointF(halfWidth, halfStorey);
}

// The face that an edge sweeps as it recedes.
Drawing receding(QPointF from, QPointF to, QPointF depth, const Fill& fill, const Stroke& stroke = {})
{
    return polygon({from, to, to + depth, from + depth}, fill, stroke);
}

Drawing emptyRoom(QPointF centre, QColor wall)
{
    const QRectF room = boxAround(centre, roomSize);
    const QRectF floor(room.left(), room.bottom() - 44, room.width(), 44);
    return rectangle(room, verticalGradient(lighter(wall, 0.72), lighter(wall, 0.9)), 6) +
           rectangle(floor, "#e3cfae") + rectangle(room, {}, 6, {darker(wall, 0.28), 7});
}

Drawing storey(const QRectF& front, QPointF room, QPointF depth, QColor wall)
{
    const QPointF window = QPointF(front.right(), room.y() - 70) + depth * 0.28;
    return layers({
        receding(front.topRight(), front.bottomRight(), depth, darker(wall, 0.16)),
        receding(window, window + QPointF(0, 120), depth * 0.44, "#e9f2f5", {darker(wall, 0.32), 5}),
        rectangle(front, wall),
        emptyRoom(room, wall),
    });
}

Drawing roof(QPointF centre, QPointF depth)
{
    const QPointF left = centre - QPointF(halfWidth + eaves, 0);
    const QPointF right = centre + QPointF(halfWidth + eaves, 0);
    const QPointF apex = centre - QPointF(0, gableHeight);
    const Stroke edge{"#a5594b", 12};
    return receding(apex, right, depth, "#c47463", edge) + polygon({left, apex, right}, "#f4e9d6", edge) +
           circle(centre - QPointF(0, 36), 18, "#e9f2f5", {edge.colour, 6});
}

Drawing house(const HouseLayout& layout, int index)
{
    const QPointF depth = depthOf(layout);
    const QPointF corner = frontRightCorner(layout, index);
    const double left = corner.x() - 2 * halfWidth;

    Drawing walls;
    double bottom = corner.y();
    for (int level = 0; level < layout.storeys; ++level) {
        const QPointF room = layout.room(index, level);
        const bool topmost = level == layout.storeys - 1;
        const double top =
            topmost ? room.y() - halfStorey : (room.y() + layout.room(index, level + 1).y()) / 2;
        walls += storey({left, top, 2 * halfWidth, bottom - top}, room, depth, storeyColours[level]);
        bottom = top;
    }
    const Drawing whole = walls + roof({left + halfWidth, bottom}, depth);
    return whole.shadowed(14, {14, 2}, 0.3) + whole.silhouette("#e9f0ee").faded(0.13 * index);
}

// It passes the sides of the houses and narrows to nothing at the horizon.
Drawing street(const HouseLayout& layout)
{
    const QPointF depth = depthOf(layout);
    const QPointF first = frontRightCorner(layout, 0);
    const QPointF last = frontRightCorner(layout, layout.houses() - 1);
    const QPointF nearEnd = first + depth * (stageSize.height() + 40 - first.y()) / depth.y();
    const QPointF farEnd(last.x() + 560, horizon);

    const auto lane = [&](double across) {
        return curveThrough({nearEnd + QPointF(80 + 620 * across, 0), first + QPointF(70 + 480 * across, 0),
                             last + depth * 0.8 + QPointF(70 + 200 * across, 0), farEnd});
    };
    QPainterPath surface = lane(0);
    surface.connectPath(lane(1).toReversed());

    Drawing markings;
    const QPainterPath middle = lane(0.5);
    for (double left = 1; left > 0.05; left *= 0.84) {
        markings += line(middle.pointAtPercent(1 - left), middle.pointAtPercent(1 - left * 0.92),
                         {"#c9b890", 2 + 12 * left});
    }
    return shape(surface, "#e9dfca", {"#d8c8a3", 6}) + markings + tree(farEnd + QPointF(-70, 14), 70) +
           tree(farEnd + QPointF(-150, 50), 115) + tree(farEnd + QPointF(-270, 110), 180);
}

Drawing gardenPath(const HouseLayout& layout)
{
    const QPointF door = layout.room(0, 0) + QPointF(0, halfStorey);
    const double end = stageSize.height();
    return polygon(
               {door - QPointF(90, 0), door + QPointF(90, 0), {door.x() + 100, end}, {door.x() - 200, end}},
               "#e6d7b5") +
           tree({330, 1010}, 470) + tree({1480, 640}, 230);
}

Drawing scene(const HouseLayout& layout)
{
    Drawing scene = countryside(horizon) + (layout.houses() > 1 ? street(layout) : gardenPath(layout));
    for (int index = layout.houses() - 1; index >= 0; --index)
        scene += house(layout, index);
    return scene;
}

} // namespace

void addHouseScenes(Package& package)
{
    for (const HouseLayout& layout : houses::houseLayouts)
        package.background(layout.backgroundName(), fromStage(scene(layout)));
}

} // namespace oskelund::packager
