#pragma once

#include <QPointF>

#include <array>

namespace oskelund::chains {

constexpr int longestChain = 5;

// Where the members of a chain stand, in the order in which they are spoken of.
using Places = std::array<QPointF, longestChain>;

// Two pull the car, two push it, and the last one steers.
inline constexpr Places pushPullPlaces{{{1280, 930}, {1580, 910}, {635, 1000}, {440, 1017}, {890, 925}}};
inline constexpr Places carrotPlaces{{{1515, 820}, {1230, 651}, {890, 627}, {560, 740}, {310, 980}}};
inline constexpr Places cartPlaces{{{1600, 860}, {1300, 670}, {950, 610}, {635, 740}, {370, 960}}};

// The centre of one of `count` pictures that wait in a row.
constexpr QPointF startPlace(int index, int count)
{
    return {200 + 1700.0 * (index + 1) / (count + 1), 1220};
}

} // namespace oskelund::chains
