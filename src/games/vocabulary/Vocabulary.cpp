#include "games/vocabulary/Vocabulary.h"

namespace oskelund::vocabulary {

std::unique_ptr<Generator> makeGenerator(GameType)
{
    return nullptr;
}

} // namespace oskelund::vocabulary
