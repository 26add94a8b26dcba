#pragma once

#include "onboarding/BirthDate.h"
#include "onboarding/OnboardingScreen.h"

namespace oskelund {

// The first screen after an evaluation: e-mail address, month of birth and gender.
class ContactScreen : public oskelund::OnboardingScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are opened by name")
    Q_PROPERTY(oskelund::BirthDate* birth READ birth CONSTANT)
    Q_PROPERTY(QString email MEMBER email NOTIFY changed)
    Q_PROPERTY(QString confirmation MEMBER confirmation NOTIFY changed)
    Q_PROPERTY(Gender gender MEMBER gender NOTIFY changed)
    Q_PROPERTY(QString refusal READ refusal NOTIFY changed)
    Q_PROPERTY(QList<int> verdicts READ verdicts NOTIFY changed)

public:
    enum Gender { Unknown, Girl, Boy };
    Q_ENUM(Gender)
    // In the order in which they are checked.
    enum Field { EmailField, ConfirmationField, BirthField, GenderField };
    Q_ENUM(Field)
    enum Verdict { Unchecked, Accepted, Refused };
    Q_ENUM(Verdict)

    explicit ContactScreen(Services& services) : OnboardingScreen(services, "ContactPage"), m_birth(*this) {}

    void start() override;

    BirthDate* birth() { return &m_birth; }
    // About the field that was checked last; empty if that was accepted.
    QString refusal() const { return m_refusal; }
    // By field.
    QList<int> verdicts() const { return m_verdicts; }

    Q_INVOKABLE bool check(oskelund::ContactScreen::Field field);
    Q_INVOKABLE void next();

    QString email;
    QString confirmation;
    Gender gender = Unknown;

private:
    QString problem(Field field) const;

    BirthDate m_birth;
    QString m_refusal;
    QList<int> m_verdicts{Unchecked, Unchecked, Unchecked, Unchecked};
};

} // namespace oskelund
