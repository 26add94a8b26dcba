#pragma once

#include "games/phrases/Phrase.h"

namespace oskelund::literacy {

// The names of a phrase's cards, and of its clips, in reading order.
QStringList writtenPhrase(phrases::Structure structure, const phrases::Phrase& phrase);
// The clip `name` as the word is said in `structure`: a word that stands alone takes no ending in some
// languages (German "rot", "klein", "eins"; Spanish "uno").
QString onItsOwn(phrases::Structure structure, Language language, const QString& name);

} // namespace oskelund::literacy
