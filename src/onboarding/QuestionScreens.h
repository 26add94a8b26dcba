#pragma once

#include "onboarding/OnboardingScreen.h"
#include "progress/Keys.h"

namespace oskelund {

// One question with one answer to choose, which is stored in English whatever the app language.
class QuestionScreen : public oskelund::OnboardingScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are opened by name")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QStringList answers READ answers CONSTANT)
    Q_PROPERTY(QString agreement READ agreement CONSTANT)
    Q_PROPERTY(int chosen READ chosen NOTIFY changed)
    Q_PROPERTY(bool refused READ refused NOTIFY changed)

public:
    virtual QString title() const = 0;
    QStringList answers() const;
    // Markup about the terms of service, if this question has any.
    virtual QString agreement() const { return {}; }
    int chosen() const { return m_chosen; }
    // Next was pressed without an answer.
    bool refused() const { return m_refused; }

    Q_INVOKABLE void choose(int answer);
    Q_INVOKABLE void next();
    // To the screen of the registration before this one, keeping nothing of this one.
    Q_INVOKABLE virtual void goBack();
    void back() override { goBack(); }

protected:
    QuestionScreen(Services& services, StudentKey<QString> key, QStringList answers);

    void setRefused(bool refused);
    virtual void refuse() { setRefused(true); }
    virtual void leave() = 0;

private:
    StudentKey<QString> m_key;
    QStringList m_answers;
    int m_chosen = -1;
    bool m_refused = false;
};

// How comprehension has changed. It is passed over until there are two evaluations to compare.
class ImprovementScreen final : public QuestionScreen {
public:
    explicit ImprovementScreen(Services& services);

    void start() override;
    QString title() const override;

private:
    void refuse() override;
    void leave() override;
};

class DiagnosisScreen final : public QuestionScreen {
public:
    explicit DiagnosisScreen(Services& services);

    QString title() const override;
    QString agreement() const override;

    void goBack() override;

private:
    void leave() override { leaveRegistration(); }
};

} // namespace oskelund
