#pragma once

#include <QStringList>

namespace oskelund::test {

// Whether everything that the words say of noun, size, colour and number is true of a "lang_" picture.
bool describes(const QStringList& words, const QString& pictureFile);

// "noun_4" of "words/EN/noun_4.png".
QString baseName(const QString& file);

} // namespace oskelund::test
