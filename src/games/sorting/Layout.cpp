/*
 * Works out where sorting pieces wait and where they settle. startPlaces lays a grid over the
 * lower stage, while spotInBin draws a point in a bin; both measure from firstPlace, so moving it
 * shifts the grid and the lower limit of the bins together.
 */
#include "games/sorting/Layout.h"

#include "games/Puzzle.h"

#include <algorithm>
#include <cmath>

namespace oskelund::sorting::layout {
namespace {

constexpr QPoint firstPlace{165, 614};

} // namespace

QPointF spotInBin(int bin, QSize box, Random& random)
{
    constexpr QPoint reach{150, 100};
    constexpr int markerReach = 50 * targetScale;
    const QPoint centre = bins[bin].toPoint();
    const QSize half = box / 2 + QSize(1, 1);

    // A large piece must neither settle off the stage, nor touch its target while it waits in the top row.
    const int right = std::min(centre.x() + reach.x() - 1, stageSize.width() - half.width());
    const int top = std::max(centre.y() - reach.y(), half.height());
    const int bottom = std::min(centre.y() + reach.y() - 1, firstPlace.y() - half.height() - markerReach);
    const int x = random.between(centre.x() - reach.x(), right);
    // For a very tall box the limits cross: a half height of 240 gives top 240 and bottom 224. The
    // inner max then leaves y at 240 instead of passing a reversed range.
    return QPoint(x, random.between(top, std::max(top, bottom)));
}

std::vector<QPointF> startPlaces(int pieces)
{
    constexpr int height = 922;

    // Rows times columns comes to at least half the square of the columns, and so to at least the
    // number of pieces. 8 pieces get 5 columns and 3 rows, lose both outer columns and keep 9
    // places.
    const int columns = std::max(5, int(std::ceil(std::sqrt(2 * pieces))));
    const int rows = (columns + 1) / 2;
    const QPoint step(stageSize.width() / (columns + 1), height / rows);
    // A few pieces keep away from the edges.
    const int firstColumn = pieces < rows * (columns - 1) ? 1 : 0;
    const int lastColumn = pieces < rows * (columns - 2) ? columns - 2 : columns - 1;

    std::vector<QPointF> places;
    for (int row = 0; row < rows; ++row) {
        const int stagger = row % 2 * (step.x() / 2);
        for (int column = firstColumn; column <= lastColumn; ++column)
            places.emplace_back(firstPlace + QPoint(stagger + column * step.x(), row * step.y()));
    }
    return places;
}

} // namespace oskelund::sorting::layout
