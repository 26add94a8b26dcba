#include "games/houses/Houses.h"

namespace oskelund::houses {

std::unique_ptr<Generator> makeGenerator(GameType)
{
    return nullptr;
}

} // namespace oskelund::houses
