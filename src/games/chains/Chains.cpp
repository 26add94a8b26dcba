#include "games/chains/Chains.h"

namespace oskelund::chains {

std::unique_ptr<Generator> makeGenerator(GameType)
{
    return nullptr;
}

} // namespace oskelund::chains
