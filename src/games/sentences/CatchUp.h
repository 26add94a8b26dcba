#pragma once

#include "games/Generator.h"

namespace oskelund::sentences {

// Who won the race, given who overtook or was overtaken by whom?
std::unique_ptr<Generator> makeCatchUpGenerator();

QStringList catchUpSentence(int row, const std::vector<int>& animals, Language language);

} // namespace oskelund::sentences
