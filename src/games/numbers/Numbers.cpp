#include "games/numbers/Numbers.h"

namespace oskelund::numbers {

std::unique_ptr<Generator> makeGenerator(GameType)
{
    return nullptr;
}

} // namespace oskelund::numbers
