#pragma once

#include "games/Generator.h"

namespace oskelund::literacy {

// Reading and writing with word cards.
std::unique_ptr<Generator> makeGenerator(GameType type);

} // namespace oskelund::literacy
