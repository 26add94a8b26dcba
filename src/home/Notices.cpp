/*
 * Fills the home screen's one panel with notices: tips of the day, news, evaluation reminders,
 * device lock advice and the offer of a new session. Each show() replaces the content before it,
 * and the buttons carry the actions that lead on to the next notice or close the panel. The
 * regular way out is close(), which also releases a held message. Ways into the evaluation and the
 * parents' area pass through the adult gate.
 */
#include "home/Notices.h"

#include "home/EvaluationReminder.h"
#include "home/HomeKeys.h"
#include "language/Translator.h"
#include "platform/Deployment.h"
#include "platform/Device.h"
#include "platform/Handover.h"
#include "platform/Navigator.h"

namespace oskelund {
namespace {

constexpr Duration adviceReadingTime{2000};
constexpr int settingsTab = 1;
// Each entry of the upload queue takes three characters or more.
constexpr int longUploadQueue = 12;

// The link is a name that is looked up in the deployment, and an entry whose link is absent there
// is passed over.
struct NewsEntry {
    const char* link;
    const char* title;
    std::array<const char*, 3> lines;
    const char* button;
};

// News is in English only.
// clang-format off
constexpr std::array<NewsEntry, 6> news = {{
    {"links/assessment", "An online assessment",
     {"Questions and tasks about thinking and memory", "Taken in your web browser", "Not a diagnosis"},
     "Go to the assessment"},
    {"links/brainTrainingApp", "More exercises for the mind",
     {"A separate app", "For use beside your daily session", "Its store page tells you more"},
     "Download from the App Store"},
    {"links/speechApp", "Speech practice at home",
     {"A separate app", "For practising speaking as well as listening", "Its store page tells you more"},
     "Download from the App Store"},
    {"links/socialNetwork", "Follow us",
     {"Read our announcements", "Ask a question", "Share your experience"},
     "Go to Facebook"},
    {"links/videoChannel", "Our video channel",
     {"Watch at your own pace", "Alone or with your family", "Subscribe to hear of new videos"},
     "Subscribe to the channel"},
    {"links/science", "Further reading",
     {"The ideas behind the exercises", "For users, families and therapists", "Opens in your web browser"},
     "Go to the science page"},
}};
// clang-format on

} // namespace

Notices::Notices(Screen& screen, Panel& panel, Messages& messages, AdultGate& gate)
    : m_screen(screen), m_services(screen.services()), m_panel(panel), m_messages(messages), m_gate(gate)
{
}

void Notices::close()
{
    // A timer left running would show the panel again after it was closed. The zero lets
    // answerAdvice start a new one later.
    m_screen.timers().cancel(std::exchange(m_adviceTimer, 0));
    m_panel.hide();
    // Must follow hide(), because Messages keeps holding while the panel is open.
    m_messages.showHeld();
}

Panel::Button Notices::closeButton()
{
    // The name matters beyond the caption: HomeScreen::back presses the button called "close", and
    // answerAdvice looks for it to see whether the window can be closed.
    return {"close", translate("Close"), "close", [this] { close(); }};
}

void Notices::showTipOfTheDay()
{
    const QStringList tips = m_screen.longText("TipsOfTheDay").split('\n', Qt::SkipEmptyParts);
    if (tips.isEmpty())
        return;
    const int count = int(tips.size());
    // The stored counter may exceed a list that has become shorter. With 10 tips, a stored 12
    // shows the last tip, index 9, and stores 0 for the next time.
    const int tip = std::clamp(m_services.preferences.get(keys::tipOfTheDayCounter), 0, count - 1);
    m_services.preferences.set(keys::tipOfTheDayCounter, (tip + 1) % count);

    // News follows the tip in English only. When there is none to show, close() ends the notice
    // and releases a held message, which otherwise waits until the news is closed.
    const auto goOn = [this] {
        m_panel.hide();
        if (m_services.translator.language() != Language::EN || !showNews())
            close();
    };
    m_panel.show({"tip",
                  translate("Tip of the Day"),
                  tips[tip],
                  {{"close", translate("OK, got it!"), "check", goOn}}});
}

// Shows the next entry whose link the deployment has, and returns false if there is none.
bool Notices::showNews()
{
    const int first = std::max(m_services.preferences.get(keys::newsCounter), 0);
    // Goes round the list once at most, starting at the stored counter. The counter itself is not
    // wrapped: 7 stands for entry 1 of the six, and if that has no link, 8 stands for entry 2 and
    // 9 is stored.
    for (int counter = first; counter < first + int(news.size()); ++counter) {
        const NewsEntry& entry = news[counter % news.size()];
        if (!m_services.deployment.has(entry.link))
            continue;
        // Stored on showing, not on following the link, so the next call moves on to another entry
        // either way.
        m_services.preferences.set(keys::newsCounter, counter + 1);
        m_gate.setNewsLink(entry.link);

        QStringList lines;
        for (const char* line : entry.lines)
            lines << QStringLiteral("• ") + line;
        // Holding the entry by reference is sound because it belongs to the constant list, which
        // outlives the panel.
        const auto follow = [this, &entry] {
            close();
            m_screen.openLink(entry.link);
        };
        m_panel.show({"news",
                      QStringLiteral("NEW: ") + entry.title,
                      lines.join("\r\n"),
                      {{"follow", entry.button, "globe", follow}, closeButton()}});
        return true;
    }
    return false;
}

// The action to start is passed in, so this notice needs to know nothing of the path.
void Notices::offerNewSession(std::function<void()> start, bool playTimeWaits)
{
    const auto accept = [this, start = std::move(start)] {
        start();
        m_panel.hide();
    };
    Panel::Button yes{"yes", translate("Yes"), "check", accept};
    Panel::Button no{"close", translate("No"), "close", [this] { m_panel.hide(); }};
    std::vector<Panel::Button> buttons = {yes, no};
    // When play time waits, No comes before Yes. The same flag is handed to the panel below.
    if (playTimeWaits)
        std::ranges::reverse(buttons);
    m_panel.show({"completed", translate("CONGRATULATIONS! You have completed the daily path!"),
                  translate("Do you want to start a new session?"), std::move(buttons)},
                 playTimeWaits);
}

// Builds the panel from a long text and the exits that the caller allows.
void Notices::showInformation(const QString& name, Exits exits)
{
    std::vector<Panel::Button> buttons;
    // The evaluation is offered only where its screen exists. The button opens the gate and leaves
    // the panel as it is.
    if (exits != Exits::Close && m_services.navigator.has(screenName::evaluationLanguage)) {
        buttons.push_back({"evaluate", translate("Fill Out Evaluation"), "next",
                           [this] { m_gate.open(AdultGate::Action::Evaluation); }});
    }
    if (exits == Exits::SkipOrEvaluate)
        buttons.push_back(skipButton());
    // Ensures a way out: a final reminder where the evaluation screen is absent gets a close
    // button instead of none.
    if (buttons.empty())
        buttons.push_back(closeButton());
    m_panel.show({"information", translate("Dear Parents and Caretakers,"),
                  m_screen.longText(name) + uploadHint(), buttons});
}

QString Notices::uploadHint() const
{
    // The size counts characters, so at the limit of 12 the queue holds four entries at most.
    // Below it no hint is added.
    if (m_services.preferences.get(keys::checklistsToSync).size() < longUploadQueue)
        return {};
    // Names the steps in the order in which they are taken, joined as "Parent's Corner > Settings"
    // and so on.
    const QStringList way{translate("Parent's Corner"), translate("Settings"),
                          translate("Switch to PlayTime Settings"), translate("Upload Data and Evaluations")};
    return "\r\n\r\n" + translate("After You complete an Evaluation, please connect to internet and upload "
                                  "Evaluations into the Cloud: %1")
                            .arg(way.join(" > "));
}

Panel::Button Notices::skipButton()
{
    // The number is read when the notice is built, and a skip is spent only when the button is
    // pressed. With 2 left the caption says 2, and pressing stores 1. At 0 evaluationReminder
    // turns to Final, which offers no skip.
    const int skips = m_screen.student().get(keys::skipsLeft);
    const QString caption = m_services.translator.translate(
        "Skip – %n skip left. Please Fill Out Evaluation before next Oskelund use",
        "Skip – %n skips left. Please Fill Out Evaluation before next Oskelund use", skips);
    return {"skip", caption, {}, [this] {
                m_screen.student().increment(keys::skipsLeft, -1);
                close();
            }};
}

void Notices::showSkippableReminder()
{
    showInformation("KIVO_EvaluationNotification1", Exits::SkipOrEvaluate);
}

void Notices::showFinalReminder()
{
    // Raised before the panel is shown, and lowered again by the next call of remindOfEvaluation.
    m_services.handover.evaluationRequired = true;
    showInformation("KIVO_EvaluationNotificationFinal", Exits::Evaluate);
}

QString Notices::remindOfEvaluation()
{
    // Must be worked out before today's date is stored below, or the answer would be ShownToday
    // and no notice would appear.
    const EvaluationReminder reminder = evaluationReminder(m_screen.student(), m_services.clock.now());
    // Reset before the branches, as showFinalReminder sets it again.
    m_services.handover.evaluationRequired = false;
    if (reminder == EvaluationReminder::Skippable) {
        // Further calls today return the text without opening the panel. The final reminder stores
        // no date, so it can appear again on the same day.
        m_screen.student().set(keys::reminderDate, shortDateString(m_services.clock.today()));
        showSkippableReminder();
    } else if (reminder == EvaluationReminder::Final) {
        showFinalReminder();
    }
    // The caller gets a text even when the notice was already shown today, and an empty one only
    // when nothing is due.
    return reminder == EvaluationReminder::NotDue ? QString()
                                                  : translate("Please fill out the ATEC Evaluation");
}

void Notices::showDeviceLockAdvice()
{
    const QString why =
        ' ' +
        translate(
            "If your child discovers easy apps like YouTube, he will likely refuse working with this app.");
    const Panel::Button how{"how", translate("How?"), {}, [this] { explainDeviceLock(); }};
    // The answers copy what they need, since they run after this function has returned and its
    // locals are gone.
    const auto yes = [=, this] {
        m_services.preferences.set(keys::deviceLocked, true);
        answerAdvice({}, translate("Thank you for safeguarding your child!") + why);
    };
    // A device that is not locked yet can be: the way to do it stays on offer.
    const auto no = [=, this] {
        answerAdvice({}, translate("Your child can switch to other apps!") + why, {how});
    };
    // Stops the timer of an earlier round, which would add a close button to the question. The
    // question has none, so the next answer gets its full reading time.
    m_screen.timers().cancel(std::exchange(m_adviceTimer, 0));
    m_panel.show({"lock",
                  {},
                  translate("Have you locked this device to Oskelund?"),
                  {{"yes", translate("Yes"), {}, yes}, {"no", translate("No"), {}, no}, how}});
}

// An answer asks nothing more, so the answers give way to what follows from it. The window can be closed only
// once there has been time to read the answer, and from then on stays closable.
void Notices::answerAdvice(const QString& title, const QString& body, std::vector<Panel::Button> next)
{
    // This refers to the panel's present content, so it has to be searched before show() replaces
    // it below.
    const std::vector<Panel::Button>& shown = m_panel.content().buttons;
    const bool closable = std::ranges::find(shown, QString("close"), &Panel::Button::name) != shown.end();
    if (closable)
        next.push_back(closeButton());
    // Keeps the picture of the question and changes only the words and the buttons.
    m_panel.show({m_panel.picture(), title, body, std::move(next)});
    // A running timer is left alone and serves whichever answer is on the page when it ends.
    // Tapping No and then How? therefore does not lengthen the wait.
    if (closable || m_adviceTimer != 0)
        return;
    m_adviceTimer = m_screen.timers().after(adviceReadingTime, [this] {
        // Cleared first, as the timer is spent. The content is then read afresh, because another
        // answer may have replaced the one that started the timer.
        m_adviceTimer = 0;
        Panel::Content content = m_panel.content();
        content.buttons.push_back(closeButton());
        m_panel.show(content);
    });
}

void Notices::explainDeviceLock()
{
    // Each platform has its own advice, and none passes further buttons, so How? disappears once
    // it is answered.
    switch (m_services.device.platform()) {
    case Device::Platform::AmazonAndroid:
        return answerAdvice(
            {},
            translate("On Kindle Fire, there is no native 'Guided Access' option available. Please search "
                      "the app store for 'Touch lock' or 'Guided access'. Download a touch lock app and "
                      "follow their directions."));
    case Device::Platform::Android:
        return answerAdvice(
            translate("Enable 'Screen Pin':"),
            translate("Launch Settings -> Search -> 'Pin'. Turn 'Screen Pinning' ('Pin Windows') On. Set "
                      "'Use Lock to unpin' On. Specify a Pin. To start pining, Open the app, tap the "
                      "Overview button (square), tap the app icon at the top of the screen -> Pin this app. "
                      "(On older devices, tap the Pushpin button in the lower right corner.)") +
                "\r\n" +
                translate("(On some devices, you can switch 'System Navigation' from 'Buttons' to 'Full "
                          "screen Gestures' and then select 'Double check for gestures'. This will require "
                          "double swipe to exit full screen mode.)"));
    // A desktop locks no app in place: the advice is what the parents' area says of this device.
    case Device::Platform::Desktop: return answerAdvice({}, m_screen.longText("About_LockDesktop"));
    case Device::Platform::IPhone:
        return answerAdvice(
            translate("Enable 'Guided Access':"),
            translate("Launch Settings -> Accessibility -> Guided Access. Toggle 'Guided Access' On. Set "
                      "Passcode. To start 'Guided Access', open the app and triple-click the Home button.") +
                "\r\n" +
                translate("Once enabled, if your child tries to leave the app, a banner message will appear "
                          "telling them how to exit. If they don’t know the passcode, they won’t be able to "
                          "exit the app."));
    }
}

void Notices::showNewVersion()
{
    std::vector<Panel::Button> buttons;
    // Without the parents' area there is nothing to open, and the close button stands alone.
    if (m_services.navigator.has(screenName::parentCorner)) {
        buttons.push_back({"settings", translate("Settings"), "settings", [this] {
                               // Stored before the gate opens, so the chosen tab stays stored even
                               // if the gate is closed again.
                               m_services.preferences.set(keys::parentCornerTab, settingsTab);
                               m_gate.open(AdultGate::Action::ParentCorner);
                           }});
    }
    buttons.push_back(closeButton());
    m_panel.show(
        {"news", translate("New Games Are Available!"),
         translate(
             "The new application version adds new games. Please open the Settings and add games you like."),
         buttons});
}

} // namespace oskelund
