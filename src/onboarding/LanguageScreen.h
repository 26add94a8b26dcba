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
    Q_PROPERTY(bool canGoBack READ canGoBack CONSTANT)

public:
    explicit LanguageScreen(Services& services) : OnboardingScreen(services, "LanguagePage") {}

    void back() override { leave(); }

    // Whether the screen can store the code: the app's own languages, and those that developers may choose,
    // which show English.
    static bool offers(QStringView code);

    // Each with its code, its own name and region, and whether it is available and is the current one.
    QVariantList languages() const;
    // Once a language is chosen, the screen is a detour that a person may leave as they came.
    bool canGoBack() const;
    Q_INVOKABLE void goBack() { leave(); }
    Q_INVOKABLE void choose(const QString& code);

private:
    void leave();
};

} // namespace oskelund
