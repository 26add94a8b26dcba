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

// The name of the picture of one thing.
QString thingPicture(int noun, int size, int colour);
QSize thingSize(const QString& name, const PictureDatabase& pictures);

} // namespace oskelund::numbers
