#pragma once

#include "games/Generator.h"

namespace oskelund::negation {

// Instructions with "not".
std::unique_ptr<Generator> makeGenerator(GameType type);

} // namespace oskelund::negation
