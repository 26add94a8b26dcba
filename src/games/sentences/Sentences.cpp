#include "games/sentences/Sentences.h"

namespace oskelund::sentences {

std::unique_ptr<Generator> makeGenerator(GameType)
{
    return nullptr;
}

} // namespace oskelund::sentences
