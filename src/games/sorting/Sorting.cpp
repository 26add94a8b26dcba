#include "games/sorting/Sorting.h"

namespace oskelund::sorting {

std::unique_ptr<Generator> makeGenerator(GameType)
{
    return nullptr;
}

} // namespace oskelund::sorting
