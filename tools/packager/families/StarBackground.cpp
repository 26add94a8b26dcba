#include "families/Families.h"
#include "games/vocabulary/VocabularyLayout.h"

#include <algorithm>
#include <cmath>

namespace oskelund::packager {
namespace {

constexpr QPointF middle{520, 418};

std::vector<QPointF> placesInTurn()
{
    std::vector<QPointF> points;
    for (const QPointF place : vocabulary::closeStar.places)
        points.push_back(logical(place));
    std::ranges::sort(points, {},
                      [](QPointF p) { return std::atan2(p.y() - middle.y(), p.x() - middle.x()); });
    return points;
}

QPainterPath starOver(const std::vector<QPointF>& places)
{
    constexpr double notch = 0.62; // of the way from the middle to between two places
    QPainterPath path(places.back());
    QPointF previous = places.back();
    for (const QPointF place : places) {
        path.lineTo(middle + ((previous + place) / 2 - middle) * notch);
        path.lineTo(place);
        previous = place;
    }
    return path;
}

} // namespace

// The arms of a star lead from the pieces in its middle to the places. They have no mats or frames: an
// empty one would be a fair answer to "not on red".
void addStarBackground(Package& package)
{
    const QPainterPath star = starOver(placesInTurn());
    constexpr double armWidth = 204; // enough to hold a colour card
    const QColor tint("#dcebe7");
    package.background(
        vocabulary::starBackground,
        rectangle(boxOf(backgroundSize), verticalGradient("#fcf9f2", "#f3ecdf")) +
            shape(star, Qt::white, {Qt::white, armWidth + 8}).shadowed(8, {0, 2}, 0.08) +
            shape(star, tint, {tint, armWidth}) +
            circle(middle, 215, radialGradient(translucent(Qt::white, 0.85), translucent(Qt::white, 0))));
}

} // namespace oskelund::packager
