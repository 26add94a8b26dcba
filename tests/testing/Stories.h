#pragma once

#include "testing/Visit.h"

// For tests that solve a puzzle the way a listener would, from its clips and its pictures.

namespace oskelund::test {

// The last number in the name of a clip or a file: 7 for "anme_7" and for "images/flex_a7.png".
int numberIn(const QString& name);

// Equal seeds must give the same pieces with the same places in every language.
void expectSameAnswersInAllLanguages(int game);

} // namespace oskelund::test
