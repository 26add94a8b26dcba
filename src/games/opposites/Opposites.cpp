#include "games/opposites/Opposites.h"

namespace oskelund::opposites {

std::unique_ptr<Generator> makeGenerator(GameType)
{
    return nullptr;
}

} // namespace oskelund::opposites
