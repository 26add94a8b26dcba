#pragma once

#include "games/Generator.h"

namespace oskelund::numbers {

// Two groups, numbers, sums or differences, and the sign that belongs between them.
class ComparisonGenerator : public Generator {
public:
    Puzzle generate(const PuzzleContext& context, Random& random, const PictureDatabase&) override;
};

} // namespace oskelund::numbers
