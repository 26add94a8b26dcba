#pragma once

#include <QStringList>

// The native languages and countries that an evaluated person can name, in the order of their lists.
// They are stored as spelt here, slips and all, because every evaluation ever uploaded spells them so.
namespace oskelund {

const QStringList& nativeLanguages();
const QStringList& countries();

// The first position of the name, or 0 for one that is not in the list.
int positionOf(const QStringList& names, const QString& name);
// The name at a position; the first for one outside the list.
QString nameAt(const QStringList& names, int position);

// As the lists show them: with the slips mended, and a star after each language that the questionnaire has
// tables for.
QStringList languageLabels(const QStringList& translated);
QStringList countryLabels();

// The evaluation language that the app's language suggests, if it suggests one.
QString nativeLanguageOfApp(const QString& appLanguageCode);

} // namespace oskelund
