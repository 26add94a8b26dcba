#pragma once

#include "games/houses/HouseLayouts.h"

namespace oskelund::houses {

struct SentenceStructure {
    HouseKind kind;
    // For each place of the layout, the animal that lives there: 0 for n0, and so on.
    std::array<int, mostAnimals> animalPosition;
    // Clip names in English word order, with n0 to n3 for the animals. A request opens with "put" or
    // "_move_animals_so_that"; anything else is a description, which is framed when it is spoken.
    //   prep_10 on top of, prep_15 under: in the same house, on any higher or lower storey
    //   prep_2 in front of, prep_14 behind: on the same storey, in any nearer or further house
    //   prep_11 in the middle
    // Some sentences leave the fourth animal unnamed: it takes the room that is left.
    const char* tokens;

    const HouseLayout& layout() const { return houseLayouts[int(kind)]; }
};

constexpr int sentenceCount = 80;

extern const std::array<SentenceStructure, sentenceCount> sentenceStructures;

} // namespace oskelund::houses
