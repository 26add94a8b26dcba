/*
 * Runs the parents' area: chooses the tab, leads the back button through whatever is open, and
 * owns the message, the windows and the tab contents. start() either sends a new student to the
 * starting difficulty or restores the stored tab through showTab(), which also brings that tab's
 * content up to date. Wishes for other screens travel in the handover, so they are set or consumed
 * before the navigator opens the next screen. The About links are listed by links() and resolved
 * by follow(), which have to agree on what each name leads to.
 */
#include "parents/ParentCorner.h"

#include "language/RichText.h"
#include "platform/Deployment.h"
#include "platform/Device.h"
#include "platform/Handover.h"
#include "platform/Screens.h"
#include "progress/Student.h"
#include "storage/PlayerHash.h"
#include "storage/Preferences.h"
#include "support/Clock.h"
#include "support/Mail.h"

#include <QLocale>

namespace oskelund {
namespace {

// A stored number outside the tabs yields the key's fallback instead of being cast to a tab that
// does not exist. The check relies on ProgressPage being the first and AboutPage the last value of
// the enumeration.
ParentCorner::Tab storedTab(const Preferences& preferences)
{
    const int stored = preferences.get(keys::parentCornerTab);
    const bool known = stored >= ParentCorner::ProgressPage && stored <= ParentCorner::AboutPage;
    return known ? ParentCorner::Tab(stored) : ParentCorner::Tab(keys::parentCornerTab.fallback);
}

const Key<int> ratingTaps{"OnButtonRateThisApp_Clicked_FromParentsCorner"};

// A row of the About tab. The name is what links() gives to QML and follow() takes back, and
// "links/" before it forms the key of the deployment's address. The caption is English and is
// translated when the list is built.
struct Link {
    const char* name;
    const char* caption;
    const char* glyph;
};

// The first three lead to the deployment's address of the same name.
constexpr Link aboutLinks[] = {
    {"science", "Learn more about the science behind the puzzles", "compass"},
    {"faq", "Frequently Asked Questions", "info"},
    {"store", "Rate Us 5 Stars!", "star"},
    {"games", "Learn more about each educational activity", "leaf"},
    {"students", "Students", "heart"},
};

// How to keep the app in front of the user on this kind of device.
QString lockAdvice(const Device& device)
{
    // Without a default label a compiler can point out a platform that is added to the enumeration
    // but not handled here.
    switch (device.platform()) {
    case Device::Platform::Android:
    case Device::Platform::AmazonAndroid: return "About_LockAndroid";
    case Device::Platform::IPhone: return "About_LockApple";
    case Device::Platform::Desktop: break;
    }
    return "About_LockDesktop";
}

} // namespace

// The parts receive this corner while it is still being constructed. CloudButtons already calls
// its timers() and services() then, so both must work before the constructor's body runs.
ParentCorner::ParentCorner(Services& services, CloudRequests* cloud)
    : Screen(services, "Parents/ParentCornerPage"), m_message(timers()), m_gameInfo(*this), m_progress(*this),
      m_games(*this), m_playTime(*this), m_cloud(*this, cloud)
{
}

void ParentCorner::start()
{
    if (sendsToRegistration())
        return;
    showTab(storedTab(services().preferences));
}

// A new student has no session length until the starting difficulty is chosen. The first student is
// registered by the first start.
bool ParentCorner::sendsToRegistration()
{
    Student current = student();
    if (current.index() == 0)
        return false;
    // The fallback is written out once, so that the key exists from then on; a number already
    // stored is left alone.
    attempt([&] {
        if (!current.has(keys::skipsLeft))
            current.set(keys::skipsLeft, keys::skipsLeft.fallback);
    });
    // What counts is whether a length was ever stored, not its value, hence has() and not get().
    if (current.has(keys::gamesBeforePlay))
        return false;
    services().navigator.open(screenName::startingDifficulty);
    return true;
}

void ParentCorner::back()
{
    // One press closes one layer, in this order: information text, game window, tips. Only with
    // none of them open does it leave the area, and it does so through goHome(), so a requested
    // session takes effect here too.
    if (m_information.isOpen())
        m_information.close();
    else if (m_gameInfo.isOpen())
        m_gameInfo.close();
    else if (tipsShown())
        closeTips();
    else
        goHome();
}

void ParentCorner::showTab(int tab)
{
    if (tab < ProgressPage || tab > AboutPage)
        return;
    m_tab = Tab(tab);
    // m_tab is set already, so a failed write loses only the memory of the tab and the tab is
    // still shown.
    attempt([this] { services().preferences.set(keys::parentCornerTab, int(m_tab)); });
    // Content is brought up to date before the signal below. The games list is refreshed only
    // while it is the face in view; switchSettings() does so when it comes into view later.
    if (m_tab == ProgressPage)
        m_progress.shown();
    else if (m_tab == SettingsPage && m_showsGames)
        m_games.refresh();
    emit tabChanged();
}

void ParentCorner::switchSettings()
{
    m_showsGames = !m_showsGames;
    if (m_showsGames)
        m_games.refresh();
    emit changed();
}

QString ParentCorner::settingsIntroduction() const
{
    return m_showsGames
               ? translate("Each training module (referred here as a ‘game’) is adaptive and delivers "
                           "personalized exercises that are at the exact level of difficulty "
                           "appropriate for you at any given point in time. However, if you feel that "
                           "the daily sessions are too easy or too difficult, you can select different "
                           "training modules and change difficulty levels using the controls below.")
               : m_playTime.introduction();
}

void ParentCorner::explainSettings()
{
    m_information.show(settingsIntroduction());
}

bool ParentCorner::tipsShown() const
{
    return !services().preferences.get(keys::parentCornerTipsDone);
}

void ParentCorner::closeTips()
{
    // tipsShown() reads this preference and keeps no flag of its own, so the tips stay up if the
    // write fails.
    attempt([this] { services().preferences.set(keys::parentCornerTipsDone, true); });
    emit changed();
}

bool ParentCorner::newSessionRequested() const
{
    return services().handover.startNewDailySession;
}

void ParentCorner::toggleNewSession()
{
    // A reference, so the toggle writes straight into the handover. GameSelection::setSelected()
    // sets the same flag, and a tap here can therefore also cancel a session requested by a change
    // of games.
    bool& requested = services().handover.startNewDailySession;
    requested = !requested;
    if (requested) {
        displayShortMessage(
            translate("A new Daily Session will be started. Tap Undo to cancel a new Daily Session."), 5);
    } else {
        // The message still promises a new session, so it goes together with the request.
        m_message.close();
    }
    emit changed();
}

// The flag is read and cleared in one step, so that one request starts one session. The stored
// date has to be removed before the home screen opens, because that screen goes by it.
void ParentCorner::goHome()
{
    // The home screen starts a new session for a day that has no date.
    if (std::exchange(services().handover.startNewDailySession, false))
        attempt([this] { services().preferences.remove(keys::sessionDate); });
    services().navigator.open(screenName::home);
}

void ParentCorner::changeLanguage()
{
    // Set before the screen opens, so that it is already there when that screen starts.
    services().handover.languageFromParentCorner = true;
    services().navigator.open(screenName::appLanguage);
}

bool ParentCorner::hasContact() const
{
    return !services().deployment.supportMail().isEmpty();
}

void ParentCorner::contactUs()
{
    const Services& services = this->services();
    // The same condition as hasContact() gives to QML, repeated here so that no mail without a
    // recipient is opened.
    if (!hasContact())
        return;
    const QString body = "KIVO_version" + services.version + "___" + services.playerHash.playerGuid() +
                         "__Please_type_your_message_on_the_next_line";
    services.device.openLink(
        mailtoLink({.to = services.deployment.supportMail(), .subject = "User Feedback", .body = body}));
}

bool ParentCorner::hasTour() const
{
    return services().navigator.has(screenName::parentTour);
}

void ParentCorner::openTour()
{
    if (hasTour())
        services().navigator.open(screenName::parentTour);
}

QString ParentCorner::tryAllGamesText() const
{
    return richText(longText("Rivedoz_TryAllGames"));
}

QString ParentCorner::aboutText() const
{
    // The date is English on purpose: it is for whoever answers a mail about the app.
    const QDate today = services().clock.today();
    const QLocale english(QLocale::English);
    const QString text = longText("Rivedoz_Descr") + "\r\n\r\n" + longText(lockAdvice(services().device)) +
                         "\r\n\r\n\r\nApp version " + services().version +
                         "\r\nToday's Date: " + english.toString(today, "dddd, MMMM d, yyyy");
    return richText(text);
}

QVariantList ParentCorner::links() const
{
    const Deployment& deployment = services().deployment;
    const Navigator& navigator = services().navigator;
    QVariantList links;
    for (const Link& link : aboutLinks) {
        // The three cases mirror follow(): "games" needs a filled screen of other apps or an
        // address, "students" the profiles screen, and the others an address of their own.
        const QString name = link.name;
        // The other apps' screen is offered only with something on it, since it would at once lead home.
        const bool offered = name == "games"
                                 ? (navigator.has(screenName::otherApps) && deployment.hasOtherApps()) ||
                                       deployment.has("links/games")
                             : name == "students" ? navigator.has(screenName::profiles)
                                                  : deployment.has("links/" + name);
        QString caption = translate(link.caption);
        // Rating is asked for in words that say why it helps.
        if (name == "store")
            caption = translate("Help others find the app: %1").arg(caption);
        if (offered)
            links << QVariantMap{{"name", name}, {"caption", caption}, {"glyph", link.glyph}};
    }
    return links;
}

void ParentCorner::follow(const QString& link)
{
    Navigator& navigator = services().navigator;
    if (link == "students") {
        navigator.open(screenName::profiles);
    } else if (link == "games") {
        // Without an evaluation the other apps cannot be recommended, so the games' own page serves better.
        const bool evaluated = services().preferences.get(keys::lastChecklistIndex) >= 0;
        const Deployment& deployment = services().deployment;
        // With both targets present, an evaluated student gets the other apps and one without an
        // evaluation the games' page. With only one present, that one is used in either case, so a
        // row offered by links() has somewhere to go.
        if ((evaluated || !deployment.has("links/games")) && navigator.has(screenName::otherApps) &&
            deployment.hasOtherApps())
            navigator.open(screenName::otherApps);
        else
            openLink("links/games");
    } else if (link == "store") {
        // A desktop has no store to review in, so rating is always the deployment's page.
        attempt([this] { services().preferences.increment(ratingTaps); });
        // Opens whether or not the tap could be counted.
        openLink("links/store");
    } else if (std::ranges::any_of(aboutLinks, [&](const Link& each) { return link == each.name; })) {
        // Only names listed in aboutLinks become an address; another text from QML does nothing.
        openLink("links/" + link);
    }
}

void ParentCorner::displayShortMessage(const QString& text, int seconds)
{
    m_message.show(text, std::chrono::seconds(seconds));
}

void ParentCorner::showInformationScreen(const QString& textName)
{
    // Takes the name of a long text and looks it up, whereas explainSettings() hands the panel a
    // finished text.
    m_information.show(longText(textName));
}

} // namespace oskelund
