#include "language/Translator.h"

#include "support/Error.h"
#include "support/Log.h"

#include <QTranslator>

namespace oskelund {
namespace {

std::shared_ptr<const QTranslator> loadTexts(Language language)
{
    if (language == Language::EN)
        return nullptr;
    auto texts = std::make_shared<QTranslator>();
    if (!texts->load(":/translations/" + languageCode(language) + ".qm"))
        throw Error("The app was built without its texts in " + languageCode(language));
    return texts;
}

} // namespace

Translator::Translator(Language language) : m_language(language), m_texts(loadTexts(textLanguage(language)))
{
}

QString Translator::translate(const QString& english) const
{
    if (!m_texts || english.isEmpty())
        return english;
    QString translation = m_texts->translate("", english.toUtf8().constData());
    if (translation.isEmpty()) {
        qCDebug(logApp) << "No translation into" << languageCode(m_language) << "of" << english;
        return english;
    }
    return translation;
}

QString levelLine(const Translator& translator, const QString& gameName, int level, int maxLevel)
{
    return translator.translate(gameName) + ':' + translator.translate(" LEVEL ") + QString::number(level) +
           translator.translate(" of ") + QString::number(maxLevel);
}

} // namespace oskelund
