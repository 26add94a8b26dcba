#include "games/phrases/Phrases.h"

namespace oskelund::phrases {

std::unique_ptr<Generator> makeGenerator(GameType)
{
    return nullptr;
}

} // namespace oskelund::phrases
