#pragma once

#include <array>
#include <vector>

namespace oskelund::patterns {

// Two attributes run through cycles of their own lengths along the path.
struct Level {
    int firstCycle;
    int secondCycle;
    int earliestGap; // the first gap is drawn from this range of places
    int latestGap;
    std::vector<int> gapOffsets; // from the first gap
};

using Levels = std::array<Level, 50>;

// For pictures with five or more values of each attribute.
extern const Levels longCycleLevels;
// For pictures with three values of the first attribute.
extern const Levels shortCycleLevels;
// For the colour cards, which have only one attribute.
extern const Levels singleCycleLevels;

} // namespace oskelund::patterns
