#pragma once

#include "games/Generator.h"

namespace oskelund::numbers {

// Scattered pictures, all of which count.
class CountEverythingGenerator : public Generator {
public:
    Puzzle generate(const PuzzleContext& context, Random& random, const PictureDatabase& pictures) override;
};

// Scattered pictures, of which only those of one noun and colour count.
class SelectiveAttentionGenerator : public Generator {
public:
    Puzzle generate(const PuzzleContext& context, Random& random, const PictureDatabase& pictures) override;
};

} // namespace oskelund::numbers
