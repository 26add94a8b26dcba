#pragma once

#include "games/Generator.h"
#include "games/phrases/PrepositionLevels.h"

namespace oskelund::phrases {

// "Put the red cup under the table", into one of the baskets around the furniture.
class Prepositions : public Generator {
public:
    Puzzle generate(const PuzzleContext& context, Random& random, const PictureDatabase& pictures) override;

private:
    int choosePreposition(PrepositionRule rule, int puzzleNumber, Random& random);

    int m_previousPreposition = On;
};

} // namespace oskelund::phrases
