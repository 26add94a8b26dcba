#pragma once

#include "games/phrases/Phrase.h"

namespace oskelund::phrases {

// The clips of "put the cup on the table" or, with `placeFirst`, of "on the table, put the cup".
QStringList prepositionSpeech(Structure structure, const Phrase& phrase, bool placeFirst);

} // namespace oskelund::phrases
