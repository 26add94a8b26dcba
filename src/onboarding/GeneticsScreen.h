#pragma once

#include "onboarding/OnboardingScreen.h"

namespace oskelund {

// A form for the variations that a genetic test has found.
class GeneticsScreen : public oskelund::OnboardingScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are opened by name")

public:
    explicit GeneticsScreen(Services& services) : OnboardingScreen(services, "GeneticsPage") {}

    Q_INVOKABLE void next(QStringList variations);
};

} // namespace oskelund
