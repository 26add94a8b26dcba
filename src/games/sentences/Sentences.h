#pragma once

#include "games/Generator.h"

namespace oskelund::sentences {

// Time order, catch-up, garden hose, and carries or rides.
std::unique_ptr<Generator> makeGenerator(GameType type);

} // namespace oskelund::sentences
