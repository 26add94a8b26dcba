#pragma once

#include "games/Generator.h"
#include "games/numbers/ArithmeticLevels.h"
#include "games/numbers/Equation.h"

namespace oskelund::numbers {

// One equation with a gap, both shown and spoken.
class ArithmeticGenerator : public Generator {
public:
    Puzzle generate(const PuzzleContext& context, Random& random, const PictureDatabase&) override;

private:
    Equation drawEquation(Task task, const ArithmeticLevel& level, int puzzleNumber, Random& random);
    int drawAfresh(int first, int last, Random& random);

    int m_prevRandom = 2; // a sum, a number to subtract from or a row of the multiplication table
};

} // namespace oskelund::numbers
