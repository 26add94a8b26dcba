#pragma once

#include "games/Generator.h"

namespace oskelund::numbers {

// The first levels of mental math: "Give me five balls", "Give me the number five".
class GiveMeGenerator : public Generator {
public:
    Puzzle generate(const PuzzleContext& context, Random& random, const PictureDatabase&) override;

private:
    int m_prevDigit = 2;
};

} // namespace oskelund::numbers
