#pragma once

#include "home/DeveloperPanel.h"
#include "home/Melody.h"
#include "home/Notices.h"
#include "home/PathBoard.h"
#include "ui/TapToConfirm.h"

namespace oskelund {

class Screens;

// The hub of the app. It sends a new user through the first start, and shows everybody else the daily path.
class HomeScreen : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are opened by name")
    Q_PROPERTY(oskelund::PathBoard* path READ path CONSTANT)
    Q_PROPERTY(oskelund::Panel* panel READ panel CONSTANT)
    Q_PROPERTY(oskelund::AdultGate* gate READ gate CONSTANT)
    Q_PROPERTY(oskelund::ShortMessage* message READ message CONSTANT)
    Q_PROPERTY(oskelund::DeveloperPanel* developerPanel READ developerPanel CONSTANT)
    Q_PROPERTY(bool hasTour READ hasTour CONSTANT)
    Q_PROPERTY(bool hasSettings READ hasSettings CONSTANT)
    Q_PROPERTY(bool hasEvaluation READ hasEvaluation CONSTANT)
    Q_PROPERTY(bool hasSoundButton READ hasSoundButton NOTIFY changed)
    Q_PROPERTY(bool hasExitButton READ hasExitButton NOTIFY changed)
    Q_PROPERTY(QString studentLine READ studentLine NOTIFY changed)
    Q_PROPERTY(QColor tint READ tint NOTIFY changed)
    Q_PROPERTY(bool soundOn READ soundOn NOTIFY changed)
    Q_PROPERTY(oskelund::TapToConfirm* exitConfirmation READ exitConfirmation CONSTANT)
    Q_PROPERTY(Tip tip READ tip NOTIFY changed)
    Q_PROPERTY(QString tipText READ tipText NOTIFY changed)
    // The tips that this build has, in their order.
    Q_PROPERTY(QVariantList tips READ tips CONSTANT)

public:
    // The first-use tips for caregivers, by their stored numbers.
    enum Tip { PathTip, TourTip, AdaptingTip, SettingsTip, ThinkingTip, NoTip };
    Q_ENUM(Tip)

    // `opening` is a notice to show once the screen has started.
    explicit HomeScreen(Services& services, void (Notices::*opening)() = nullptr);

    void start() override;
    void back() override;
    void keyPressed(Qt::Key key) override;
    void focusChanged(bool focused) override;

    PathBoard* path() { return &m_path; }
    Panel* panel() { return &m_panel; }
    AdultGate* gate() { return &m_gate; }
    ShortMessage* message() { return m_messages.strip(); }
    // Null for everybody but developers.
    DeveloperPanel* developerPanel() { return services().developer ? &m_developerPanel : nullptr; }
    Messages& messages() { return m_messages; }
    Notices& notices() { return m_notices; }

    bool hasTour() const;
    bool hasSettings() const;
    // Only where the deployment offers the evaluation.
    bool hasEvaluation() const;
    bool hasSoundButton() const;
    bool hasExitButton() const;
    QString studentLine() const;
    QColor tint() const { return m_melody.tint(); }
    bool soundOn() const;
    TapToConfirm* exitConfirmation() { return &m_exitConfirmation; }
    Tip tip() const;
    QString tipText() const;
    QVariantList tips() const;

    Q_INVOKABLE void openTour();
    Q_INVOKABLE void openSettings();
    Q_INVOKABLE void openEvaluation();
    Q_INVOKABLE void toggleSound();
    // Quits on a second tap soon after the first, or on a press that began soon after it.
    Q_INVOKABLE void tapExit();
    // Past the last tip, the tips end.
    Q_INVOKABLE void nextTip();
    Q_INVOKABLE void previousTip();
    Q_INVOKABLE void showTip(int tip);

    void offerNewSession();
    void applyMelody();

signals:
    void changed();

private:
    bool hasTip(Tip tip) const;
    bool routeNewUser();
    void prefetchPictures();
    bool prepareSession();
    void greetNewSession();
    void restartIfSessionDue();

    Panel m_panel;
    Messages m_messages;
    AdultGate m_gate;
    Notices m_notices;
    PathBoard m_path;
    Melody m_melody;
    DeveloperPanel m_developerPanel;
    TapToConfirm m_exitConfirmation;
    void (Notices::*m_opening)();
    Duration m_startedAt{};
    Timers::Id m_restart = 0;
    // The last tip stays until it is closed, although showing it marks the tips as read.
    bool m_lastTipShown = false;
};

void addHomeScreens(Screens& screens, Services& services);

} // namespace oskelund
