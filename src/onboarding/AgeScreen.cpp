#include "onboarding/AgeScreen.h"

#include "language/Translator.h"
#include "platform/Handover.h"
#include "progress/StartSets.h"

namespace oskelund {

QString ageLine(const Translator& translator, const Age& age)
{
    // How the years and months are joined, blank or conjunction, is each language's own.
    if (age.years() == 0)
        return translator.translate("%n month old", "%n months old", age.months());
    if (age.months() == 0)
        return translator.translate("%n year old", "%n years old", age.years());
    // Not arg(): in "%1%n个月" the months' digits would run on into the placeholder.
    return translator.translate("%1 %n month old", "%1 %n months old", age.months())
        .replace(QStringLiteral("%1"), translator.translate("%n year", "%n years", age.years()));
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
