#pragma once

#include <QPointF>

#include <array>

namespace oskelund::patterns::layout {

inline constexpr const char* background = "bg_pattern14";

// The centres of the pattern's places: a spiral that runs clockwise from the lower left to the middle.
// clang-format off
inline constexpr std::array<QPointF, 14> path = {{
    {337, 1245}, {320, 990},  {360, 760},   {470, 540},   {675, 360},  {925, 275}, {1200, 305},
    {1400, 500}, {1500, 740}, {1480, 1000}, {1250, 1220}, {910, 1170}, {780, 900}, {930, 670},
}};
// clang-format on

// The pieces wait in a column, spread evenly between these heights.
inline constexpr double columnX = 1820;
inline constexpr double columnTop = 150;
inline constexpr double columnBottom = 1350;

} // namespace oskelund::patterns::layout
