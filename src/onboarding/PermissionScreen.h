#pragma once

#include "onboarding/OnboardingScreen.h"

namespace oskelund {

// Asks for access to external storage, on devices that keep part of the app there. In English only.
class PermissionScreen : public oskelund::OnboardingScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are opened by name")
    Q_PROPERTY(QString title MEMBER m_title NOTIFY changed)
    Q_PROPERTY(QString explanation MEMBER m_explanation NOTIFY changed)

public:
    explicit PermissionScreen(Services& services);

    Q_INVOKABLE void request();
    // The first press explains what the permission is for.
    Q_INVOKABLE void quit();

private:
    void say(const QString& title, const QString& explanation);
    void quitSoon();

    QString m_title;
    QString m_explanation;
    bool m_warned = false;
};

} // namespace oskelund
