#pragma once

#include "games/Generator.h"

namespace oskelund::categories {

// Matching, analogy, combinations, odd one out, visual integration and wooden toys.
std::unique_ptr<Generator> makeGenerator(GameType type);

} // namespace oskelund::categories
