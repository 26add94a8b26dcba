#pragma once

#include "drawing/Drawing.h"

namespace oskelund::packager {

// Both by the numbers of their clips. The frames differ, so place them with `fit`.

// The words of "vehicles and office". 0-15 run from fast to slow; what drives on a road faces left.
Drawing vehicle(int number);
inline constexpr int vehicleCount = 37;

// The words of "food and kitchen".
Drawing food(int number);
inline constexpr int foodCount = 43;

} // namespace oskelund::packager
