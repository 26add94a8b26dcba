#pragma once

#include "games/Generator.h"

namespace oskelund::houses {

// Animals move into houses as a sentence tells.
std::unique_ptr<Generator> makeGenerator(GameType type);

} // namespace oskelund::houses
