#pragma once

#include "games/vocabulary/Word.h"
#include "language/Language.h"

#include <QStringList>

// The clips that say a word, with its article where that is a clip of its own.

namespace oskelund::vocabulary {

// "anim_" and animal 7 give "anim_7".
QString clipOf(const char* prefix, Word word);

QStringList saidAlone(Word word, Language language);
// As what is to be moved.
QStringList saidAsThing(Word word, Language language);
// As where it goes, after "to" or "on".
QStringList saidAsPlace(Word word, Language language);

// The "to" that suits a place, or none if the place's own clip has it.
QStringList toward(Word place, Language language);
// Italian and French "to" merges with the article: "dal leone", "dallo zio", "in cucina", "au lion".
QStringList destination(Word place, Language language);
QString koreanObjectParticle(Word thing);
// Korean escorts a grown-up where it leads a child.
bool isGrownUp(Word person);
// Korean honours a grandparent who is given something, or to whom someone is taken.
bool isElder(Word person);

} // namespace oskelund::vocabulary
