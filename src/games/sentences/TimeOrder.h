#pragma once

#include "games/Generator.h"

namespace oskelund::sentences {

// Animals are handed over in the order that "before" and "after" tell.
std::unique_ptr<Generator> makeTimeOrderGenerator();

QStringList timeOrderSentence(int row, const std::vector<int>& animals, Language language);

} // namespace oskelund::sentences
