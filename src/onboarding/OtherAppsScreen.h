#pragma once

#include "onboarding/OnboardingScreen.h"

#include <QVariantList>

namespace oskelund {

// The maker's other apps and pages, as far as the deployment names any. With none it is passed over.
class OtherAppsScreen : public oskelund::OnboardingScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are opened by name")
    Q_PROPERTY(QString recommendation READ recommendation CONSTANT)
    Q_PROPERTY(QVariantList links READ links CONSTANT)

public:
    explicit OtherAppsScreen(Services& services) : OnboardingScreen(services, "OtherAppsPage") {}

    void start() override;

    // Empty if the app that would be recommended has no link.
    QString recommendation() const;
    // Each with its key and its caption.
    QVariantList links() const;
    Q_INVOKABLE void follow(const QString& key) { openLink(key); }

private:
    QString stepName(int step) const;
    QString caption(const QString& key) const;
};

} // namespace oskelund
