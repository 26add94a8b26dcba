#pragma once

#include "games/vocabulary/Word.h"
#include "testing/Visit.h"

// What the eye and the ear make of a vocabulary or negation puzzle.

namespace oskelund::test {

vocabulary::Word wordShown(const QString& file);

// Meanings are spelled alike whether seen or heard: "animal 7", "noun 2".
QString meaningShown(const QString& file);
QStringList meaningsHeard(const Puzzle& puzzle);

// The file of the fixed picture on which the first piece comes to lie.
QString placeOfAnswer(const Puzzle& puzzle);

// Only the first piece has a target, no other place is marked as wrong, and no picture appears twice.
void expectOneAnswer(const Puzzle& puzzle);

} // namespace oskelund::test
