#include "games/categories/Categories.h"

namespace oskelund::categories {

std::unique_ptr<Generator> makeGenerator(GameType)
{
    return nullptr;
}

} // namespace oskelund::categories
