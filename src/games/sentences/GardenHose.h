#pragma once

#include "games/Generator.h"

namespace oskelund::sentences {

// Who is wet or dry, given who showered or was showered by whom?
std::unique_ptr<Generator> makeGardenHoseGenerator();

QStringList gardenHoseSentence(int row, const std::vector<int>& animals, Language language);

} // namespace oskelund::sentences
