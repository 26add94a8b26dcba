#pragma once

#include "games/Generator.h"

namespace oskelund::vocabulary {

// The vocabulary builders.
std::unique_ptr<Generator> makeGenerator(GameType type);

} // namespace oskelund::vocabulary
