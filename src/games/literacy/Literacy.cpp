#include "games/literacy/Literacy.h"

namespace oskelund::literacy {

std::unique_ptr<Generator> makeGenerator(GameType)
{
    return nullptr;
}

} // namespace oskelund::literacy
