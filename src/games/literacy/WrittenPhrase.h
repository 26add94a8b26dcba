#pragma once

#include "games/phrases/Phrase.h"

namespace oskelund::literacy {

// The names of a phrase's cards, and of its clips, in reading order.
QStringList writtenPhrase(phrases::Structure structure, const phrases::Phrase& phrase);

} // namespace oskelund::literacy
