/*
 * Fills the contact form from what is stored, checks its fields one at a time and stores them
 * together. start() loads the values, check() turns the message from problem() into a refusal and
 * a verdict, and next() runs the four checks in order before it writes. After the transaction it
 * flags the account for backup and opens the improvement screen.
 */
#include "onboarding/ContactScreen.h"

#include "platform/Deployment.h"
#include "platform/Handover.h"
#include "platform/Navigator.h"
#include "progress/FirstStart.h"
#include "support/Mail.h"

namespace oskelund {

void ContactScreen::start()
{
    // Both fields get the stored address, so one that is left unchanged also passes the
    // confirmation check.
    email = confirmation = services().preferences.get(keys::registrationEmail);
    m_birth.load();
    const QString boy = student().get(keys::genderBoy);
    // Any stored value but "1" and "0" gives Unknown, which check(GenderField) refuses.
    gender = boy == "1" ? Boy : boy == "0" ? Girl : Unknown;
}

QString ContactScreen::problem(Field field) const
{
    const auto unless = [](bool sound, const QString& message) { return sound ? QString() : message; };
    switch (field) {
    case EmailField:
        return unless(isPlausibleAddress(email, services().deployment.value("registration/webMailDomain")),
                      translate("Please correct your Contact email"));
    case ConfirmationField:
        return unless(email.toLower() == confirmation.toLower(), translate("Please confirm your email"));
    case BirthField: return m_birth.problem();
    case GenderField: return unless(gender != Unknown, translate("Please correct the Gender"));
    }
    return {};
}

bool ContactScreen::check(Field field)
{
    m_refusal = problem(field);
    m_verdicts[field] = m_refusal.isEmpty() ? Accepted : Refused;
    emit changed();
    return m_refusal.isEmpty();
}

void ContactScreen::next()
{
    // The chain stops at the first refusal, so m_refusal speaks of that field and the later ones
    // keep their earlier verdicts.
    if (!check(EmailField) || !check(ConfirmationField) || !check(BirthField) || !check(GenderField))
        return;
    attempt([this] {
        services().preferences.transact([this] {
            FirstStart(services().preferences).registerContact(email);
            m_birth.store();
            student().set(keys::genderBoy, gender == Boy ? "1" : "0");
        });
        services().handover.userAccountNeedsBackup = true;
        services().navigator.open(screenName::improvement);
    });
}

} // namespace oskelund
