#pragma once

#include <QPointF>

#include <array>
#include <vector>

namespace oskelund::sorting::layout {

inline constexpr const char* background = "bg_sort";

// The centres of the two bins, where their samples lie.
inline constexpr std::array<QPointF, 2> bins = {{{750, 220}, {1700, 220}}};
// How far from its bin's centre a piece may settle, so that the pieces do not stack on one spot.
inline constexpr QPoint scatterInBin{150, 100};

// The centres of a staggered grid below the bins, with room for at least `pieces`.
std::vector<QPointF> startPlaces(int pieces);

} // namespace oskelund::sorting::layout
