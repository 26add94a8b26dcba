#pragma once

#include "games/Generator.h"

namespace oskelund::patterns {

// Continue the pattern.
std::unique_ptr<Generator> makeGenerator(GameType type);

} // namespace oskelund::patterns
