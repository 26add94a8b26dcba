#pragma once

#include "language/Language.h"

#include <QLocale>

#include <memory>

class QTranslator;

namespace oskelund {

// Every visible text passes through here. A value, and cheap to copy.
class Translator {
public:
    explicit Translator(Language language = Language::EN);

    // The app language, which may be one that shows another's texts.
    Language language() const { return m_language; }

    // How numbers and dates are written in the texts that the screens show, whatever the desktop's language.
    QLocale locale() const;

    // `english` must match an entry of content/translations exactly; otherwise it comes back unchanged. So it
    // does in English, but for the few keys that English words otherwise on the screen.
    // A message of several pieces is translated piece by piece and joined left to right in every language.
    QString translate(const QString& english) const;
    // A count, whose "%n" stands for `n` in the locale's digits. The English has a singular and a plural; a
    // translation has as many forms as its language tells apart (Russian: 1, 2-4, 5 and up), chosen by how
    // many `n` counts, so that a fall of -2 reads like 2.
    QString translate(const QString& singular, const QString& plural, int n) const;
    // A count with `decimals` digits after the point, in the form that the language gives it: "7.5 years",
    // "7,5 года", "1,5 an" but "2,5 ans". With none it is a whole count.
    QString translate(const QString& singular, const QString& plural, double n, int decimals) const;

private:
    // The form for `count`, with "%n" still in it.
    QString form(const QString& singular, const QString& plural, int count) const;
    // In the regional file first, then in that of the text language; `n` is a count, or -1.
    QString lookUp(const QString& english, int n) const;
    void noteMissing(const QString& english) const;

    Language m_language;
    std::shared_ptr<const QTranslator> m_regionalTexts; // only what Brazil or Canada words otherwise
    // English holds only the texts that it words otherwise than their key.
    std::shared_ptr<const QTranslator> m_texts;
};

// "7.5 years", the age of one who has lived `years` years, with one decimal.
QString yearsOfAge(const Translator& translator, double years);

// "Selective Attention: LEVEL 3 of 30", from the game's English name.
QString levelLine(const Translator& translator, const QString& gameName, int level, int maxLevel);

} // namespace oskelund
