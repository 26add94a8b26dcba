#pragma once

#include "games/Gaps.h"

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

// The marks on the ground where a member of the chain stands, and the driver's seat. A puzzle marks only the
// places that its chain fills, so that no free place invites a piece that the sentence does not put there.
inline constexpr Gap standingMark{"chain_place", {92, 29}};
inline constexpr Gap seatMark{"chain_seat", {79, 19}};
inline constexpr QPointF seatOffset{22, -10}; // from the driver's feet

// The centre of one of `count` pictures that wait in a row.
constexpr QPointF startPlace(int index, int count)
{
    return {200 + 1700.0 * (index + 1) / (count + 1), 1220};
}

} // namespace oskelund::chains
