#pragma once

#include "onboarding/OnboardingScreen.h"

namespace oskelund {

// A greeting after installation: a letter, or a signpost to the tour and the registration.
class WelcomeScreen : public oskelund::OnboardingScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are opened by name")
    Q_PROPERTY(QString letter READ letter CONSTANT)
    Q_PROPERTY(bool hasTour READ hasTour CONSTANT)

public:
    enum Kind { Letter, Signpost };

    WelcomeScreen(Services& services, Kind kind);

    // Markup.
    QString letter() const;
    Q_INVOKABLE void closeLetter();

    bool hasTour() const;
    Q_INVOKABLE void openTour();
    Q_INVOKABLE void openRegistration();
};

} // namespace oskelund
