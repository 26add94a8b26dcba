#pragma once

#include "games/Generator.h"

namespace oskelund::numbers {

// Counting, arithmetic, comparison and selective attention.
std::unique_ptr<Generator> makeGenerator(GameType type);

} // namespace oskelund::numbers
