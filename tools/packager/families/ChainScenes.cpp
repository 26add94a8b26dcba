#include "cast/Countryside.h"
#include "families/Families.h"
#include "games/chains/ChainLayouts.h"

#include <span>

// Drawn in stage pixels.

namespace oskelund::packager {
namespace {

using namespace chains;

const QColor pathColour("#e6d7b5");

// A mark drawn in stage pixels on a picture of `gap`'s logical size.
Drawing mark(const Gap& gap)
{
    const QSizeF stage = QSizeF(gap.size) * globalScale;
    return fromStage(standingPlace({stage.width() / 2, stage.height() / 2}, stage - QSizeF(8, 8)));
}

// Tied at `knot`, it passes everyone who pulls at the height of their hands and trails behind the last.
Drawing rope(QPointF knot, std::span<const QPointF> feet, QPointF tail)
{
    QList<QPointF> points = {knot};
    for (const QPointF foot : feet)
        points << foot - QPointF(0, 125);
    points << points.back() + tail;
    const QPainterPath line = curveThrough(points);
    return shape(line, {}, {"#b88d55", 13}) + shape(line, {}, {"#e2c493", 5, true}) +
           circle(points.back(), 13, "#b88d55");
}

// A footpath leads over it, through the places, to where the load is.
Drawing hill(const Places& places, QPointF load)
{
    QList<QPointF> path = {{-80, places.back().y() + 170}};
    std::copy(places.rbegin(), places.rend(), std::back_inserter(path));
    path << load << QPointF(2130, load.y() + 40);
    const QPainterPath ridge = curveThrough(path);

    const QColor grass("#bcd99f");
    return countryside(900) + tree({110, 930}, 250) + shape(ridge, {}, {grass, 130}) +
           shape(groundUnder(ridge), verticalGradient(grass, "#d3e6b9")) + shape(ridge, {}, {pathColour, 62});
}

Drawing carrotScene()
{
    constexpr QPointF carrot(1865, 950);
    return hill(carrotPlaces, carrot) + rope(carrot + QPointF(-24, -178), carrotPlaces, {-130, 150}) +
           art("stories/giant-carrot").moved(carrot);
}

Drawing cartScene()
{
    constexpr QPointF wheel(1846, 1006);
    constexpr QPointF shaftEnd = wheel + QPointF(-358, -262);
    return hill(cartPlaces, wheel) + rope(shaftEnd, std::span(cartPlaces).subspan(1), {-130, 140}) +
           art("stories/cart").moved(wheel);
}

Drawing pushPullScene()
{
    const std::span places(pushPullPlaces);
    const QPointF driver = places.back();

    // The road climbs from the last who pushes to the first who pulls.
    const QLineF slope(places[3], places[1]);
    const Drawing road = line(slope.pointAt(-1), slope.pointAt(2), {"#d8c8a3", 170}) +
                         line(slope.pointAt(-1), slope.pointAt(2), {pathColour, 150});
    const Drawing arrow =
        polygon({{-60, -12}, {10, -12}, {10, -34}, {64, 0}, {10, 34}, {10, 12}, {-60, 12}}, "#fffaf0")
            .rotated(-slope.angle());

    return layers({
        countryside(740),
        tree({130, 860}, 330),
        tree({1930, 770}, 250),
        road,
        arrow.moved(slope.pointAt(-0.24)),
        arrow.moved(slope.pointAt(1.26)),
        rope(driver + QPointF(276, 0), places.first(2), {190, 20}),
        art("stories/open-car").moved(driver),
    });
}

} // namespace

void addChainScenes(Package& package)
{
    package.background("bg_carrot", fromStage(carrotScene()));
    package.background("bg_cart", fromStage(cartScene()));
    package.background("bg_push_pull", fromStage(pushPullScene()));
    package.picture(standingMark.picture, standingMark.size, mark(standingMark));
    package.picture(seatMark.picture, seatMark.size, mark(seatMark));
}

} // namespace oskelund::packager
