#pragma once

#include "games/Generator.h"

namespace oskelund::chains {

// Who pulls or pushes whom: carrot, cart and car.
std::unique_ptr<Generator> makeGenerator(GameType type);

} // namespace oskelund::chains
