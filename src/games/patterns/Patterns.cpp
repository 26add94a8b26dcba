#include "games/patterns/Patterns.h"

namespace oskelund::patterns {

std::unique_ptr<Generator> makeGenerator(GameType)
{
    return nullptr;
}

} // namespace oskelund::patterns
