#pragma once

#include "onboarding/OnboardingScreen.h"

#include <QVariantList>

namespace oskelund {

// Asks how hard the first exercises should be, has the answer confirmed, and applies its start set.
class DifficultyScreen : public oskelund::OnboardingScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are opened by name")
    Q_PROPERTY(bool arithmetic READ isArithmetic CONSTANT)
    Q_PROPERTY(QVariantList options READ options CONSTANT)
    Q_PROPERTY(int selection READ selection NOTIFY changed)

public:
    enum class Scale { Recovery, Arithmetic };

    DifficultyScreen(Services& services, Scale scale);

    void back() override { select(0); }

    bool isArithmetic() const { return m_scale == Scale::Arithmetic; }
    // Each with a text and perhaps a detail.
    QVariantList options() const;
    // The option that waits to be confirmed, from 1; or 0.
    int selection() const { return m_selection; }

    Q_INVOKABLE void select(int option);
    Q_INVOKABLE void confirm();

private:
    Scale m_scale;
    int m_selection = 0;
};

} // namespace oskelund
