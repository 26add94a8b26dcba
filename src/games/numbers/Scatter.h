#pragma once

#include "games/Generator.h"

#include <span>

namespace oskelund::numbers {

// Evenly spaced centres, from left to right.
struct PlaceRow {
    QPointF first;
    double step;
    int count;
};

// Puts each picture on a place of its own. The rows must have enough of them.
std::vector<FixedPicture> scatter(const QStringList& names, QSize size, double scale,
                                  std::span<const PlaceRow> rows, Random& random);

// From this many pictures on, they take the larger grid of places.
inline constexpr int manyPictures = 8;

} // namespace oskelund::numbers
