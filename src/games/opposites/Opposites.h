#pragma once

#include "games/Generator.h"

namespace oskelund::opposites {

// Opposites, and read and compare.
std::unique_ptr<Generator> makeGenerator(GameType type);

} // namespace oskelund::opposites
