/*
 * Holds the fixed figures for each kind of thing and measures distances on the ground.
 */
#include "playtime/arcade/chase/Things.h"

#include <cmath>

namespace oskelund::arcade::chase {

namespace {

// clang-format off
constexpr ThingInfo thingInfo[] = {
    //  kind               radius damage score repair
    {ThingKind::Cone,      0.5,   1,     0,    0},
    {ThingKind::Barrel,    0.7,   1,     0,    0},
    {ThingKind::Rock,      1.0,   2,     0,    0},
    {ThingKind::Barrier,   0.9,   1,     0,    0},
    {ThingKind::Coin,      1.0,   0,     100,  0},
    {ThingKind::Toolbox,   1.0,   0,     0,    3},
};
// clang-format on

} // namespace

const ThingInfo& info(ThingKind kind)
{
    // The kind is the index, so the rows must stand in the enum's order.
    return thingInfo[int(kind)];
}

bool isItem(ThingKind kind)
{
    // A toolbox repairs 3, so it is an item; a rock has neither figure and is an obstacle.
    return info(kind).score > 0 || info(kind).repair > 0;
}

double distance(Flat a, Flat b)
{
    return std::hypot(a.x - b.x, a.z - b.z);
}

} // namespace oskelund::arcade::chase
