#pragma once

#include "evaluation/Evaluation.h"
#include "evaluation/Record.h"

namespace oskelund {

// The questionnaire, a question at a time. Each answer is stored at once and leads on to the next question
// a moment later; until then the screen takes no other answer and no step back or forward.
class ChecklistScreen : public oskelund::EvaluationScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are opened by name")
    Q_PROPERTY(QString heading READ heading NOTIFY changed)
    Q_PROPERTY(QString instruction READ instruction NOTIFY changed)
    Q_PROPERTY(int question READ question NOTIFY changed)
    Q_PROPERTY(QString sectionTitle READ sectionTitle NOTIFY changed)
    Q_PROPERTY(QString questionText READ questionText NOTIFY changed)
    Q_PROPERTY(bool tall READ tall NOTIFY changed)
    Q_PROPERTY(QStringList labels READ labels NOTIFY changed)
    Q_PROPERTY(int chosen READ chosen NOTIFY changed)
    Q_PROPERTY(bool pending READ pending NOTIFY changed)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY changed)
    Q_PROPERTY(bool canGoNext READ canGoNext NOTIFY changed)
    Q_PROPERTY(bool complete READ complete NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QString progressText READ progressText NOTIFY changed)
    Q_PROPERTY(bool submitted READ submitted NOTIFY changed)
    Q_PROPERTY(QString thanks READ thanks NOTIFY changed)

public:
    explicit ChecklistScreen(Services& services);

    void start() override;
    void back() override;

    QString heading() const { return m_tables ? m_tables->heading : QString(); }
    // Empty once the first answer of this visit is given.
    QString instruction() const;
    int question() const { return m_question; }
    QString sectionTitle() const;
    QString questionText() const;
    // A long question may use the room of the instruction once that is gone.
    bool tall() const;
    QStringList labels() const;
    // The stored answer of the question shown, or -1.
    int chosen() const;
    bool pending() const { return m_pending; }
    bool canGoBack() const;
    bool canGoNext() const;
    bool complete() const;
    // The share of the bar that is filled, and the percentage answered.
    double progress() const;
    QString progressText() const;
    bool submitted() const { return m_submitted; }
    // What the window after the submission says.
    QString thanks() const { return m_thanks; }

    Q_INVOKABLE void choose(int answer);
    Q_INVOKABLE void goBack();
    Q_INVOKABLE void goNext();
    Q_INVOKABLE void submit();
    Q_INVOKABLE void closeThanks();

private:
    // Where an answer or Next leads: on through what is answered, then to the first unanswered question.
    int following() const;
    void show(int question);

    std::optional<Questionnaire> m_tables;
    Record m_record;
    int m_question = 0;
    bool m_pending = false;
    bool m_answeredThisVisit = false;
    bool m_submitted = false;
    Duration m_shownAt{};
    QString m_thanks;
};

} // namespace oskelund
