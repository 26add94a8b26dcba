#pragma once

#include "onboarding/BirthDate.h"
#include "onboarding/OnboardingScreen.h"

namespace oskelund {

class Translator;
struct Age;

// "6 years 1 month old", "6 years old" or "5 months old", with each count in its language's form.
QString ageLine(const Translator& translator, const Age& age);

// Chooses the start set by the student's age.
class AgeScreen : public oskelund::OnboardingScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are opened by name")
    Q_PROPERTY(oskelund::BirthDate* birth READ birth CONSTANT)
    Q_PROPERTY(QString refusal READ refusal NOTIFY changed)
    Q_PROPERTY(QString ageToConfirm READ ageToConfirm NOTIFY changed)

public:
    explicit AgeScreen(Services& services) : OnboardingScreen(services, "AgePage"), m_birth(*this) {}

    void back() override { m_confirming ? reconsider() : goHome(); }

    BirthDate* birth() { return &m_birth; }
    QString refusal() const { return m_refusal; }
    // Empty until next().
    QString ageToConfirm() const;

    Q_INVOKABLE void next();
    Q_INVOKABLE void reconsider();
    Q_INVOKABLE void confirm();

private:
    BirthDate m_birth;
    QString m_refusal;
    bool m_confirming = false;
};

} // namespace oskelund
