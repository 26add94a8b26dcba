#include "onboarding/AgeScreen.h"

#include "platform/Handover.h"
#include "progress/StartSets.h"

namespace oskelund {

QString AgeScreen::ageToConfirm() const
{
    if (!m_confirming)
        return {};
    const Age age = student().age(services().clock.now());
    return QString::number(age.years()) + ' ' + translate("years") + ' ' + QString::number(age.months()) +
           ' ' + translate("months old");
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
