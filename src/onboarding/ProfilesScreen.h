#pragma once

#include "onboarding/OnboardingScreen.h"
#include "progress/Student.h"

namespace oskelund {

// Names the students of this device and chooses the one who plays.
class ProfilesScreen : public oskelund::OnboardingScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are opened by name")
    Q_PROPERTY(QStringList names READ names CONSTANT)
    Q_PROPERTY(int nameLength READ nameLength CONSTANT)
    Q_PROPERTY(int current READ current NOTIFY changed)
    Q_PROPERTY(int unnamed READ unnamed NOTIFY changed)

public:
    explicit ProfilesScreen(Services& services);

    void back() override { leave(); }

    // As they stand in the fields.
    QStringList names() const { return m_names; }
    static int nameLength() { return maxNameLength; }
    int current() const;
    // The slot that was refused for having no name, or -1.
    int unnamed() const { return m_unnamed; }

    Q_INVOKABLE void typeName(int slot, const QString& name) { m_names[slot] = name; }
    // An emptied field leaves the stored name alone.
    Q_INVOKABLE bool storeNames();
    Q_INVOKABLE void select(int slot);
    Q_INVOKABLE void leave();

private:
    QStringList m_names;
    int m_unnamed = -1;
};

} // namespace oskelund
