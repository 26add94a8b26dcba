#include "language/Translator.h"

#include "support/Error.h"
#include "support/Log.h"

#include <QTranslator>

// A translator made before main(), as a constant of a file, may come before the texts are registered.
static void registerTexts()
{
    Q_INIT_RESOURCE(translations);
}

namespace oskelund {
namespace {

std::shared_ptr<const QTranslator> loadTexts(Language language)
{
    [[maybe_unused]] static const bool registered = (registerTexts(), true);
    auto texts = std::make_shared<QTranslator>();
    if (!texts->load(":/translations/" + languageCode(language) + ".qm"))
        throw Error("The app was built without its texts in " + languageCode(language));
    return texts;
}

} // namespace

Translator::Translator(Language language)
    : m_language(language), m_regionalTexts(hasRegionalTexts(language) ? loadTexts(language) : nullptr),
      m_texts(loadTexts(textLanguage(language)))
{
}

QLocale Translator::locale() const
{
    switch (m_language) {
    case Language::EN:
    case Language::AR:
    case Language::FA: return QLocale(QLocale::English, QLocale::UnitedStates);
    case Language::ES: return QLocale(QLocale::Spanish, QLocale::Spain);
    case Language::PT: return QLocale(QLocale::Portuguese, QLocale::Portugal);
    case Language::BR: return QLocale(QLocale::Portuguese, QLocale::Brazil);
    case Language::DE: return QLocale(QLocale::German, QLocale::Germany);
    case Language::FR: return QLocale(QLocale::French, QLocale::France);
    case Language::CA: return QLocale(QLocale::French, QLocale::Canada);
    case Language::IT: return QLocale(QLocale::Italian, QLocale::Italy);
    case Language::RU: return QLocale(QLocale::Russian, QLocale::Russia);
    case Language::CN: return QLocale(QLocale::Chinese, QLocale::China);
    case Language::KR: return QLocale(QLocale::Korean, QLocale::SouthKorea);
    }
    Q_UNREACHABLE();
}

QString Translator::translate(const QString& english) const
{
    if (english.isEmpty())
        return english;
    const QString translation = lookUp(english, -1);
    if (translation.isEmpty()) {
        noteMissing(english);
        return english;
    }
    return translation;
}

QString Translator::translate(const QString& singular, const QString& plural, int n) const
{
    const int count = n < 0 ? -n : n;
    QString text = count == 1 ? singular : plural;
    const QString translation = lookUp(singular, count);
    if (translation.isEmpty())
        noteMissing(singular);
    else
        text = translation;
    return text.replace(QStringLiteral("%n"), locale().toString(n));
}

QString Translator::lookUp(const QString& english, int n) const
{
    const QByteArray key = english.toUtf8();
    QString translation =
        m_regionalTexts ? m_regionalTexts->translate("", key.constData(), nullptr, n) : QString();
    return translation.isEmpty() ? m_texts->translate("", key.constData(), nullptr, n) : translation;
}

void Translator::noteMissing(const QString& english) const
{
    // English words only the few texts whose key it would say otherwise.
    if (textLanguage(m_language) != Language::EN)
        qCDebug(logApp) << "No translation into" << languageCode(m_language) << "of" << english;
}

QString levelLine(const Translator& translator, const QString& gameName, int level, int maxLevel)
{
    return translator.translate(gameName) + ':' + translator.translate(" LEVEL ") + QString::number(level) +
           translator.translate(" of ") + QString::number(maxLevel);
}

} // namespace oskelund
