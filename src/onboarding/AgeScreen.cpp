#include "onboarding/AgeScreen.h"

#include "language/Translator.h"
#include "platform/Handover.h"
#include "progress/StartSets.h"

namespace oskelund {

QString ageLine(const Translator& translator, const Age& age)
{
    // Chinese writes the years and the months as one word; the others leave a blank between them.
    const QString gap = translator.language() == Language::CN ? QString() : QStringLiteral(" ");
    return translator.translate("%n year", "%n years", age.years()) + gap +
           translator.translate("%n month old", "%n months old", age.months());
}

QString AgeScreen::ageToConfirm() const
{
    if (!m_confirming)
        return {};
    return ageLine(services().translator, student().age(services().clock.now()));
}

void AgeScreen::next()
{
    m_refusal = m_birth.problem();
    m_confirming = m_refusal.isEmpty() && attempt([this] {
                       m_birth.store();
                       services().preferences.set(keys::ageRegistered, true);
                   });
    emit changed();
}

void AgeScreen::reconsider()
{
    m_confirming = false;
    emit changed();
}

void AgeScreen::confirm()
{
    attempt([this] {
        startByAge(student(), services().clock.now());
        services().handover.userAccountNeedsBackup = true;
        leaveWithStartSet();
    });
}

} // namespace oskelund
