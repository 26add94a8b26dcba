#pragma once

#include "games/phrases/Phrase.h"

namespace oskelund::phrases {

// The clips that ask for `answer`: "give me the small red cup".
QStringList nounPhraseSpeech(Structure structure, Features answer, Language language, int puzzleNumber);

} // namespace oskelund::phrases
