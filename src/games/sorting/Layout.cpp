#include "games/sorting/Layout.h"

#include "games/Puzzle.h"

#include <algorithm>
#include <cmath>

namespace oskelund::sorting::layout {

std::vector<QPointF> startPlaces(int pieces)
{
    constexpr QPoint origin{165, 614};
    constexpr int height = 922;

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
            places.emplace_back(origin + QPoint(stagger + column * step.x(), row * step.y()));
    }
    return places;
}

} // namespace oskelund::sorting::layout
