#pragma once

#include <array>

namespace oskelund::categories {

// The animal and the colour, in the numbering of the spoken words, of each value in the table "wood".
inline constexpr std::array woodenToyAnimals = {7, 8, 13, 14, 15, 16, 17, 18, 1, 19};
inline constexpr std::array woodenToyColours = {6, 1, 2, 4, 3};

} // namespace oskelund::categories
