#include "games/negation/Negation.h"

namespace oskelund::negation {

std::unique_ptr<Generator> makeGenerator(GameType)
{
    return nullptr;
}

} // namespace oskelund::negation
