#pragma once

#include "platform/Screen.h"

namespace oskelund {

// A multiplication that must be answered before something meant for caregivers happens.
class AdultGate : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The home screen owns its gate")
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY changed)
    Q_PROPERTY(QString question READ question NOTIFY changed)
    Q_PROPERTY(QString input READ input NOTIFY changed)
    Q_PROPERTY(bool incorrect READ incorrect NOTIFY changed)

public:
    enum class Action {
        ParentCorner,
        SupportMail,
        Information,
        Evaluation,
        Tour,
        Terms,
        NewsLink,
        OtherApps
    };

    explicit AdultGate(Screen& screen) : m_screen(screen) {}

    void open(Action action);
    Q_INVOKABLE void close();
    // The keys are 1 to 9: no answer has a nought.
    Q_INVOKABLE void type(int digit);

    // The deployment's key for Action::NewsLink.
    void setNewsLink(const QString& key) { m_newsLink = key; }

    bool isOpen() const { return m_open; }
    QString question() const;
    QString input() const { return m_input; }
    bool incorrect() const { return m_input.size() == answerLength; }

signals:
    void changed();

private:
    static constexpr int answerLength = 2;

    void pass();
    void writeToSupport();

    Screen& m_screen;
    Action m_action = Action::ParentCorner;
    QString m_newsLink;
    bool m_open = false;
    std::pair<int, int> m_factors;
    QString m_input;
    Timers::Id m_closing = 0;
};

} // namespace oskelund
