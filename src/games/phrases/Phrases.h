#pragma once

#include "games/Generator.h"

namespace oskelund::phrases {

// Noun phrases and spatial prepositions.
std::unique_ptr<Generator> makeGenerator(GameType type);

} // namespace oskelund::phrases
