#pragma once

#include "language/Language.h"

#include <QMap>
#include <QStringList>

#include <vector>

// The sources of the translations, read as a translator wrote them and not through the app's lookup.
namespace oskelund::test {

inline constexpr std::array textLanguages = {Language::ES, Language::KR, Language::DE, Language::PT,
                                             Language::IT, Language::RU, Language::FR, Language::CN};
// Their files hold only the texts that they word otherwise than the language that they fall back to.
inline constexpr std::array regionalTextLanguages = {Language::BR, Language::CA};

// A count has the English plural beside its singular, and a form for each number that its language tells
// apart; `translation` then holds them all, one to a line.
struct TextRow {
    QString english;
    QString translation;
    QString plural;
    QStringList forms;
};

QString contentsOf(const QString& path);
// The text that a quoted string of gettext, C++ or QML stands for.
QString unescaped(QString text);

std::vector<TextRow> rowsOf(Language language);
// By file name.
QMap<QString, QString> longTextsOf(Language language);

} // namespace oskelund::test
