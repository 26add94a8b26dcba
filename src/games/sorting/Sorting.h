#pragma once

#include "games/Generator.h"

namespace oskelund::sorting {

// Sort pictures into two bins.
std::unique_ptr<Generator> makeGenerator(GameType type);

} // namespace oskelund::sorting
