#pragma once

#include "games/Generator.h"
#include "games/phrases/NounPhraseLevels.h"

namespace oskelund::phrases {

// "Give me the two small red cups", from among up to four pictures.
class NounPhrases : public Generator {
public:
    Puzzle generate(const PuzzleContext& context, Random& random, const PictureDatabase& pictures) override;

private:
    int drawNoun(int newest, int puzzleNumber, Random& random);

    int m_previousNoun = 0;
};

} // namespace oskelund::phrases
