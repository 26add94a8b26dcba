#pragma once

#include "games/houses/SentenceStructures.h"
#include "language/Language.h"
#include "support/Random.h"

#include <QStringList>

namespace oskelund::houses {

// The clips that speak a sentence about these animals. Chance decides between synonyms only, and is drawn
// on equally in every language, so that a seed gives the same puzzles in all of them.
QStringList assembleSentence(const SentenceStructure& structure, const std::vector<int>& animals,
                             Language language, Random& random);

} // namespace oskelund::houses
