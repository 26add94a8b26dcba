#pragma once

#include "home/AdultGate.h"
#include "home/Messages.h"

namespace oskelund {

// Everything that the home screen says in its panel.
class Notices {
public:
    // The ways out of an information screen.
    enum class Exits { Close, SkipOrEvaluate, Evaluate };

    Notices(Screen& screen, Panel& panel, Messages& messages, AdultGate& gate);

    void showTipOfTheDay();
    // The next entry that has a link. False if none has.
    bool showNews();
    // While a play time waits at the end of the path, it stays in view and the main answer keeps the path.
    void offerNewSession(std::function<void()> start, bool playTimeWaits);

    // `name` is a file of content/texts.
    void showInformation(const QString& name, Exits exits);
    void showSkippableReminder();
    void showFinalReminder();
    // Shows whichever reminder is due. Returns the caption for an evaluation button, or nothing if no
    // evaluation is due.
    QString remindOfEvaluation();

    void showDeviceLockAdvice();
    void showNewVersion();

private:
    QString translate(const QString& english) const { return m_screen.translate(english); }
    Panel::Button closeButton();
    Panel::Button skipButton();
    void close();

    QString uploadHint() const;
    void answerAdvice(const QString& title, const QString& body, std::vector<Panel::Button> next = {});
    void explainDeviceLock();

    Screen& m_screen;
    Services& m_services;
    Panel& m_panel;
    Messages& m_messages;
    AdultGate& m_gate;
    Timers::Id m_adviceTimer = 0;
};

} // namespace oskelund
