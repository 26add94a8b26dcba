#pragma once

#include "evaluation/Evaluation.h"

namespace oskelund {

// The native language and the country of the evaluated person. The language is that of the questionnaire.
class OriginScreen : public oskelund::EvaluationScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are opened by name")
    Q_PROPERTY(QStringList languages READ languages CONSTANT)
    Q_PROPERTY(QStringList countries READ countries CONSTANT)
    Q_PROPERTY(int language READ language WRITE setLanguage NOTIFY changed)
    Q_PROPERTY(int country READ country WRITE setCountry NOTIFY changed)

public:
    explicit OriginScreen(Services& services) : EvaluationScreen(services, "OriginPage") {}

    void start() override;

    // As shown, by position.
    QStringList languages() const { return m_languageLabels; }
    QStringList countries() const;
    int language() const { return m_language; }
    void setLanguage(int position);
    int country() const { return m_country; }
    void setCountry(int position);

    // Stores both and goes on to consent, or to the questionnaire once this person has consented.
    Q_INVOKABLE void promise();

private:
    QStringList m_languageLabels;
    int m_language = 0;
    int m_country = 0;
};

// Asks each evaluated person once whether their answers may be stored and sent.
class ConsentScreen : public oskelund::EvaluationScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are opened by name")
    Q_PROPERTY(QString text READ text CONSTANT)

public:
    explicit ConsentScreen(Services& services) : EvaluationScreen(services, "ConsentPage") {}

    QString text() const;
    Q_INVOKABLE void agree();
};

} // namespace oskelund
