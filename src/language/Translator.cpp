/*
 * Looks up English texts in the Qt translation files built into the app and fills in counts as the
 * chosen language writes them. A lookup tries the regional file, if there is one, then the text
 * language's, and falls back on the English it was given. Counted texts first settle which plural
 * form applies and only then replace "%n", so the form and the written number can be chosen apart.
 * Copies of a translator share the loaded files.
 */
#include "language/Translator.h"

#include "support/Error.h"
#include "support/Log.h"

#include <QTranslator>

#include <cmath>

// A translator made before main(), as a constant of a file, may come before the texts are registered.
static void registerTexts()
{
    // Qt's macro declares a global function, so it has to be used outside any namespace.
    Q_INIT_RESOURCE(translations);
}

namespace oskelund {
namespace {

std::shared_ptr<const QTranslator> loadTexts(Language language)
{
    // A static's initializer runs once, at the first load, however many translators are made.
    [[maybe_unused]] static const bool registered = (registerTexts(), true);
    auto texts = std::make_shared<QTranslator>();
    if (!texts->load(":/translations/" + languageCode(language) + ".qm"))
        throw Error("The app was built without its texts in " + languageCode(language));
    return texts;
}

} // namespace

// Brazil loads BR and PT, Portugal PT alone, and Arabic EN. A null regional file makes lookUp() go
// straight to the text language.
Translator::Translator(Language language)
    : m_language(language), m_regionalTexts(hasRegionalTexts(language) ? loadTexts(language) : nullptr),
      m_texts(loadTexts(textLanguage(language)))
{
}

QLocale Translator::locale() const
{
    // Without a default case the compiler can warn when a new language has no locale here.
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
    // The form goes by the size of the count, but the number keeps its sign: -2 takes the form of
    // 2 and is written "-2".
    return form(singular, plural, n < 0 ? -n : n).replace(QStringLiteral("%n"), locale().toString(n));
}

QString Translator::translate(const QString& singular, const QString& plural, double n, int decimals) const
{
    if (decimals <= 0)
        return translate(singular, plural, int(std::lround(n)));
    // The form must suit the number as shown, so it is judged after rounding: in French with one
    // decimal, 1.96 is written "2,0" and reads as plural, while 1.94 gives "1,9" and stays
    // singular.
    const QString written = locale().toString(n, 'f', decimals);
    const double shown = std::abs(written.isEmpty() ? 0 : locale().toDouble(written));
    // The translations' forms are chosen by a whole count, and a number with decimals reads like 1 or like
    // 2. Brazil and France count all below 2 as one ("1,5 ano", "0,5 an") and Spain 1 alone ("1,0 año");
    // elsewhere a decimal is never singular, and Russian gives it the form of 2 ("7,5 года").
    bool one = false;
    switch (m_language) {
    case Language::BR:
    case Language::FR:
    case Language::CA: one = shown < 2; break;
    case Language::ES: one = shown == 1; break;
    default: break;
    }
    return form(singular, plural, one ? 1 : 2).replace(QStringLiteral("%n"), written);
}

QString Translator::form(const QString& singular, const QString& plural, int count) const
{
    // The singular alone is the key; the plural serves only when no translation is found, for
    // every count but 1, zero included.
    const QString translation = lookUp(singular, count);
    if (translation.isEmpty()) {
        noteMissing(singular);
        return count == 1 ? singular : plural;
    }
    return translation;
}

QString Translator::lookUp(const QString& english, int n) const
{
    // Kept in a variable because both lookups below use a pointer into it.
    const QByteArray key = english.toUtf8();
    QString translation =
        m_regionalTexts ? m_regionalTexts->translate("", key.constData(), nullptr, n) : QString();
    return translation.isEmpty() ? m_texts->translate("", key.constData(), nullptr, n) : translation;
}

// Callers carry on with the English, so a miss is only logged. Arabic and Persian stay silent too,
// as their texts are English.
void Translator::noteMissing(const QString& english) const
{
    // English words only the few texts whose key it would say otherwise.
    if (textLanguage(m_language) != Language::EN)
        qCDebug(logApp) << "No translation into" << languageCode(m_language) << "of" << english;
}

QString yearsOfAge(const Translator& translator, double years)
{
    return translator.translate("%n year", "%n years", years, 1);
}

QString levelLine(const Translator& translator, const QString& gameName, int level, int maxLevel)
{
    // One arg() call fills all three places in a single pass, so a "%2" within a game's name would
    // not be replaced.
    return translator.translate("%1: LEVEL %2 of %3")
        .arg(translator.translate(gameName), QString::number(level), QString::number(maxLevel));
}

} // namespace oskelund
