#pragma once

#include "language/Language.h"

// One row of a game's sentence grid, in the word order of a language. SentenceGrid.h explains the notation.

namespace oskelund::sentences {

QString timeOrderRequest(int row, Language language);

// What happened, without the words that set the scene and without the question.
QString catchUpStory(int row, Language language);
QString gardenHoseStory(int row, Language language);

} // namespace oskelund::sentences
