/*
 * Lets the user pick a language and a country by position, stores them by name, and sees to
 * consent before the questionnaire. The labels on screen and the stored names are separate lists
 * that share their positions.
 */
#include "evaluation/OriginScreen.h"

#include "evaluation/EvaluationKeys.h"
#include "evaluation/Origins.h"
#include "language/RichText.h"
#include "platform/Navigator.h"
#include "progress/Student.h"
#include "support/Log.h"

namespace oskelund {

void OriginScreen::start()
{
    const std::optional<Wording> wording = readWording();
    if (!wording)
        return;
    QStringList translated;
    for (const QString& name : Wording::languages()) {
        if (wording->has(name))
            translated << name;
    }
    // The property is CONSTANT, so QML does not watch it: the labels must be filled before the
    // view reads them.
    m_languageLabels = languageLabels(translated);

    Preferences& preferences = services().preferences;
    // The app's language is the likeliest answer, and replaces an earlier one.
    if (const QString suggested = nativeLanguageOfApp(preferences.get(keys::appLanguage));
        !suggested.isEmpty())
        attempt([&] { preferences.set(keys::evaluationLanguage, suggested); });
    // Read back from the preferences, so that without a suggestion an earlier choice is shown; an
    // unknown name gives position 0.
    m_language = positionOf(nativeLanguages(), preferences.get(keys::evaluationLanguage));
    m_country = positionOf(oskelund::countries(), preferences.get(keys::evaluationCountry));
}

QStringList OriginScreen::countries() const
{
    return countryLabels();
}

void OriginScreen::setLanguage(int position)
{
    m_language = position >= 0 && position < nativeLanguages().size() ? position : 0;
    emit changed();
}

void OriginScreen::setCountry(int position)
{
    m_country = position >= 0 && position < oskelund::countries().size() ? position : 0;
    emit changed();
}

void OriginScreen::promise()
{
    Preferences& preferences = services().preferences;
    const bool stored = attempt([&] {
        preferences.transact([&] {
            // nameAt() takes the stored names, not the labels. `oskelund::` is needed for
            // countries, as the member of that name returns labels.
            preferences.set(keys::evaluationLanguage, nameAt(nativeLanguages(), m_language));
            preferences.set(keys::evaluationCountry, nameAt(oskelund::countries(), m_country));
        });
    });
    if (stored)
        services().navigator.open(student().get(keys::informedConsent) ? screenName::checklist
                                                                       : screenName::informedConsent);
}

QString ConsentScreen::text() const
{
    return richText(longText("InformedConsent"));
}

void ConsentScreen::agree()
{
    // The questionnaire opens only once the consent is stored.
    if (attempt([this] { student().set(keys::informedConsent, true); }))
        services().navigator.open(screenName::checklist);
}

} // namespace oskelund
