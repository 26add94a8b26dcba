#pragma once

#include "platform/Screen.h"

namespace oskelund {

// The ways out that the onboarding screens share. They name this class with its namespace, without which
// qmllint does not find what they inherit.
class OnboardingScreen : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are opened by name")
    Q_PROPERTY(bool hasTerms READ hasTerms CONSTANT)

public:
    // `page` is a view of this module.
    OnboardingScreen(Services& services, const QString& page);

    void back() override { goHome(); }

    bool hasTerms() const;
    Q_INVOKABLE void openTerms();
    Q_INVOKABLE void changeLanguage();
    Q_INVOKABLE void goHome();

signals:
    void changed();

protected:
    // Home, if this build has no parents' area.
    void goToParentCorner();
    // The first student is the user who set up the app; the others are added in the parents' area.
    void leaveWithStartSet();
    void leaveRegistration();
};

} // namespace oskelund
