#pragma once

#include "support/Random.h"

#include <QRectF>
#include <QSize>

#include <array>
#include <vector>

namespace oskelund::sorting::layout {

inline constexpr const char* background = "bg_sort";

// The centres of the two bins, where their samples lie.
inline constexpr std::array<QPointF, 2> bins = {{{750, 220}, {1700, 220}}};
inline constexpr int targetScale = 3;

// A bin as it is drawn.
constexpr QRectF binBox(int bin)
{
    return {bins.at(bin) - QPointF(336, 208), QSizeF(672, 436)};
}

// A piece that reaches into this part of its bin is in it, wherever its own spot lies.
constexpr QRectF binFloor(int bin)
{
    return binBox(bin).adjusted(70, 70, -70, -70);
}

// Where the centre of a piece with this box on the stage settles. Chance keeps the pieces from stacking.
QPointF spotInBin(int bin, QSize box, Random& random);

// The centres of a staggered grid below the bins, with room for at least `pieces`.
std::vector<QPointF> startPlaces(int pieces);

} // namespace oskelund::sorting::layout
