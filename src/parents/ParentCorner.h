#pragma once

#include "parents/CloudButtons.h"
#include "parents/GameInfo.h"
#include "parents/GameSelection.h"
#include "parents/InformationPanel.h"
#include "parents/PlayTimeSettings.h"
#include "parents/ProgressTab.h"
#include "platform/Screen.h"
#include "ui/ShortMessage.h"

namespace oskelund {

// The caregivers' area: progress, the choice of games and play time, the tour and what the app is about.
// Whatever a tab shows comes from its own object; the screen owns the tabs, the header, the tips and the
// three windows that every tab shares: the short message, the information panel and the game information.
class ParentCorner : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are opened by name")
    Q_PROPERTY(int tab READ tab NOTIFY tabChanged)
    Q_PROPERTY(bool tipsShown READ tipsShown NOTIFY changed)
    Q_PROPERTY(bool newSessionRequested READ newSessionRequested NOTIFY changed)
    Q_PROPERTY(bool hasContact READ hasContact CONSTANT)
    Q_PROPERTY(bool hasTour READ hasTour CONSTANT)
    Q_PROPERTY(QString tryAllGamesText READ tryAllGamesText CONSTANT)
    Q_PROPERTY(QString aboutText READ aboutText CONSTANT)
    // The About tab's ways out of the app, each a map of name, caption and glyph; only those this
    // installation has.
    Q_PROPERTY(QVariantList links READ links CONSTANT)
    Q_PROPERTY(oskelund::ShortMessage* message READ message CONSTANT)
    Q_PROPERTY(oskelund::InformationPanel* information READ information CONSTANT)
    Q_PROPERTY(oskelund::GameInfo* gameInfo READ gameInfo CONSTANT)
    Q_PROPERTY(oskelund::ProgressTab* progress READ progress CONSTANT)
    Q_PROPERTY(oskelund::GameSelection* games READ games CONSTANT)
    Q_PROPERTY(oskelund::PlayTimeSettings* playTime READ playTime CONSTANT)
    Q_PROPERTY(oskelund::CloudButtons* cloud READ cloud CONSTANT)
    // The Settings tab shows the games, or else the play time.
    Q_PROPERTY(bool showsGames READ showsGames NOTIFY changed)
    Q_PROPERTY(QString settingsIntroduction READ settingsIntroduction NOTIFY changed)

public:
    enum Tab { ProgressPage, SettingsPage, TryAllGamesPage, AboutPage };
    Q_ENUM(Tab)

    // `cloud` is null where the deployment has no cloud.
    explicit ParentCorner(Services& services, CloudRequests* cloud = nullptr);

    void start() override;
    void back() override;

    int tab() const { return m_tab; }
    bool tipsShown() const;
    bool newSessionRequested() const;
    bool hasContact() const;
    bool hasTour() const;
    QString tryAllGamesText() const;
    // What the app is for, how to keep it on screen, its version and today's date.
    QString aboutText() const;
    QVariantList links() const;
    ShortMessage* message() { return &m_message; }
    InformationPanel* information() { return &m_information; }
    GameInfo* gameInfo() { return &m_gameInfo; }
    ProgressTab* progress() { return &m_progress; }
    GameSelection* games() { return &m_games; }
    PlayTimeSettings* playTime() { return &m_playTime; }
    CloudButtons* cloud() { return &m_cloud; }
    bool showsGames() const { return m_showsGames; }
    QString settingsIntroduction() const;

    // `text` is translated already. A new message replaces the one showing.
    void displayShortMessage(const QString& text, int seconds);
    // Shows a file of content/texts in the app language, such as "Rivedoz_Descr".
    void showInformationScreen(const QString& textName);

    Q_INVOKABLE void showTab(int tab);
    Q_INVOKABLE void closeTips();
    Q_INVOKABLE void toggleNewSession();
    Q_INVOKABLE void goHome();
    Q_INVOKABLE void changeLanguage();
    Q_INVOKABLE void contactUs();
    Q_INVOKABLE void openTour();
    Q_INVOKABLE void follow(const QString& link);
    Q_INVOKABLE void switchSettings();
    Q_INVOKABLE void explainSettings();

signals:
    void changed();
    void tabChanged();

private:
    bool sendsToRegistration();

    ShortMessage m_message;
    InformationPanel m_information;
    GameInfo m_gameInfo;
    ProgressTab m_progress;
    GameSelection m_games;
    PlayTimeSettings m_playTime;
    CloudButtons m_cloud;
    bool m_showsGames = true;
    Tab m_tab = TryAllGamesPage;
};

} // namespace oskelund
