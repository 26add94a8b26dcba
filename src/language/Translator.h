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

    // `english` must match an entry of content/translations exactly; otherwise it comes back unchanged.
    // A message of several pieces is translated piece by piece and joined left to right in every language.
    QString translate(const QString& english) const;

private:
    Language m_language;
    std::shared_ptr<const QTranslator> m_texts; // none for English
};

// "Selective Attention: LEVEL 3 of 30", from the game's English name.
QString levelLine(const Translator& translator, const QString& gameName, int level, int maxLevel);

} // namespace oskelund
