#pragma once

#include "onboarding/OnboardingScreen.h"

#include <QVariantList>

namespace oskelund {

// Chooses the language that the app speaks and writes.
class LanguageScreen : public oskelund::OnboardingScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are opened by name")
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)

public:
    explicit LanguageScreen(Services& services) : OnboardingScreen(services, "LanguagePage") {}

    void back() override { leave(); }

    // Each with its code, its own name and region, and whether it is available and is the current one.
    QVariantList languages() const;
    Q_INVOKABLE void choose(const QString& code);

private:
    void leave();
};

} // namespace oskelund
