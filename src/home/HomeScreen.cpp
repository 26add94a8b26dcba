/*
 * Runs the home screen from its start to its exit. A start either sends a new user to another
 * screen and stops there, or prepares the session, opens the path, shows a notice and sets the
 * music. Regaining focus can run the same start again once a new session is due, so what must
 * happen once is cleared on the way. The first-use tips are worked out afresh from the preferences
 * and one flag, and the page reads them again whenever changed() is emitted.
 */
#include "home/HomeScreen.h"

#include "home/HomeKeys.h"
#include "home/Installation.h"
#include "language/Translator.h"
#include "platform/Device.h"
#include "platform/Handover.h"
#include "platform/Navigator.h"
#include "platform/Pictures.h"
#include "platform/Screens.h"
#include "progress/FirstStart.h"
#include "progress/LevelRule.h"
#include "progress/StartSets.h"
#include "support/PictureShapes.h"

namespace oskelund {
namespace {

using namespace std::chrono_literals;

// For this long after a start, regained focus does not restart the screen at once but sets a timer
// for the rest.
constexpr Duration restartGuard = 20s;
constexpr Duration confirmationTime = 1s;

} // namespace

// Members are built in the order of their declaration in the class, whatever the order here. The
// notices take references to the panel, the messages and the gate, so those three must stay
// declared before them.
HomeScreen::HomeScreen(Services& services, void (Notices::*opening)())
    : Screen(services, "Home/HomePage"), m_panel(*this), m_messages(*this, m_panel), m_gate(*this),
      m_notices(*this, m_panel, m_messages, m_gate), m_path(*this, m_messages), m_melody(*this),
      m_developerPanel(*this), m_exitConfirmation(timers(), confirmationTime), m_opening(opening)
{
}

void HomeScreen::start()
{
    // Set on each start, so a restart begins a new guard time for focusChanged.
    m_startedAt = services().clock.uptime();
    // A new user is already on the way to another screen, so no session is prepared and no path
    // opened.
    if (routeNewUser())
        return;

    const bool newSession = prepareSession();
    // The path must open even if a full disk spoils the greeting.
    if (newSession)
        attempt([this] { greetNewSession(); });
    // Must come before prefetchPictures, which takes the icons from the path's steps.
    m_path.open(newSession);
    prefetchPictures();
    // Cleared once prepareSession has read it, or the next start would begin another new session.
    services().handover.startNewDailySession = false;

    // The opening notice takes the place of the offer of a new session. Exchanging it for null
    // shows it once, and not again when the screen restarts.
    if (m_opening)
        (m_notices.*std::exchange(m_opening, nullptr))();
    else if (m_path.isCompleted())
        offerNewSession();
    applyMelody();
}

// The page's ground and trail (HomePage.qml, Meadow.qml, Trail.qml) and its steps' icons at the sizes that
// they ask for in the window's first size, read on other threads while the window and the page are made.
void HomeScreen::prefetchPictures()
{
    std::vector<std::pair<QString, QSize>> pictures = {
        {"images/home/horizon.png", Pictures::screenPixels({1400, 168})},
        {"images/home/road.png", Pictures::screenPixels({992, 588})},
    };
    for (const PathBoard::Scenery& scenery : PathBoard::sceneries)
        pictures.emplace_back(scenery.picture, Pictures::screenPixels(scenery.size));
    // All step icons are fetched at this one size.
    const QSize iconPixels = Pictures::screenPixels({164, 164});
    for (const QVariant& step : m_path.steps())
        pictures.emplace_back(step.toMap().value("icon").toString(), iconPixels);
    services().pictures.prefetch(pictures);
}

// Opens the screen for the next unfinished step of the first start and returns true, or returns
// false when the user is through.
bool HomeScreen::routeNewUser()
{
    using enum FirstStart::Step;
    Navigator& navigator = services().navigator;
    // FirstStart is told whether the restore screen exists, as that step can be taken only where
    // it does.
    const FirstStart::Step next =
        FirstStart(services().preferences).next(navigator.has(screenName::restoreFromEmail));
    switch (next) {
    case Language: navigator.open(screenName::appLanguage); break;
    case Restore: navigator.open(screenName::restoreFromEmail); break;
    case StartingDifficulty: navigator.open(screenName::startingDifficulty); break;
    case Done: break;
    }
    return next != Done;
}

// True if a new session is due.
bool HomeScreen::prepareSession()
{
    // The changes are grouped in one transaction. The check for a new session comes after it and
    // so sees their result.
    services().preferences.transact([this] {
        noteStart(student(), services().version, services().clock.today());
        retireMasteredGame(student());
        // Picks the games by difficulty only when no start set is stored, so later starts keep the
        // set.
        if (!student().has(keys::startSet))
            startByDifficulty(student());
    });
    // The handover flag forces a new session even if the student's own data does not call for one.
    return services().handover.startNewDailySession || needsNewSession(student(), services().clock.now());
}

void HomeScreen::greetNewSession()
{
    Preferences& preferences = services().preferences;
    services().handover.userAccountNeedsBackup = true;
    noteVersion(preferences, services().version);
    if (isRatingDue(preferences, services().version, services().clock.now())) {
        // The stored date makes isRatingDue false for the days that follow, whatever the user does
        // with the request.
        preferences.set(keys::ratingDate, shortDateString(services().clock.today()));
        services().device.requestReview();
    }
    // The tip of the day waits until the first-use tips are finished, so the two do not compete
    // for the page.
    if (preferences.has(keys::homeTipsFinished))
        m_notices.showTipOfTheDay();
}

void HomeScreen::offerNewSession()
{
    m_notices.offerNewSession([this] { m_path.open(true); }, m_path.playTimeWaits());
}

void HomeScreen::focusChanged(bool focused)
{
    if (!focused)
        return;
    // With a start at 100 s and focus at 105 s, 15 s of the guard are left and the timer takes
    // over. With focus at 125 s the result is -5 s, and the check runs at once.
    const Duration guardLeft = m_startedAt + restartGuard - services().clock.uptime();
    if (guardLeft <= 0s)
        restartIfSessionDue();
    else if (needsNewSession(student(), services().clock.now()))
        timers().restart(m_restart, guardLeft, [this] { restartIfSessionDue(); });
}

void HomeScreen::restartIfSessionDue()
{
    // Asks again whether a session is due, since the timer may fire long after it was set. An open
    // panel or gate is not disturbed: this attempt is dropped, and the next gain of focus makes
    // another.
    if (!m_panel.isOpen() && !m_gate.isOpen() && needsNewSession(student(), services().clock.now()))
        start();
}

// Undoes one layer per call: first the gate, then the panel, the developer panel and at last the
// tip.
void HomeScreen::back()
{
    if (m_gate.isOpen())
        m_gate.close();
    else if (m_panel.isOpen())
        m_panel.press("close");
    else if (m_developerPanel.isOpen())
        m_developerPanel.setOpen(false);
    else if (tip() != NoTip)
        nextTip();
}

void HomeScreen::keyPressed(Qt::Key key)
{
    // The digit keys have consecutive codes, so Key_7 gives 7. Other keys are not filtered out
    // here and give numbers outside 0 to 9.
    m_gate.type(key - Qt::Key_0);
}

bool HomeScreen::hasTour() const
{
    return services().navigator.has(screenName::parentTour);
}

bool HomeScreen::hasSettings() const
{
    return services().navigator.has(screenName::parentCorner);
}

bool HomeScreen::hasEvaluation() const
{
    return services().navigator.has(screenName::evaluationLanguage);
}

void HomeScreen::openEvaluation()
{
    m_gate.open(AdultGate::Action::Evaluation);
}

void HomeScreen::openTour()
{
    // Unlike the settings and the evaluation, the tour opens without the adult gate.
    services().navigator.open(screenName::parentTour);
}

// The parents' area changes levels and replaces data, so it is for adults only.
void HomeScreen::openSettings()
{
    m_gate.open(AdultGate::Action::ParentCorner);
}

QString HomeScreen::studentLine() const
{
    const QString name = student().name();
    return name.isEmpty() ? name : "Student: " + name;
}

bool HomeScreen::hasSoundButton() const
{
    // The preference says that the button is hidden, hence the negation. The exit button works the
    // same way.
    return !services().preferences.get(keys::muteButtonHidden);
}

bool HomeScreen::soundOn() const
{
    return services().preferences.get(keys::soundOn);
}

void HomeScreen::toggleSound()
{
    // If storing fails, the old value stands. The melody and the button are then set from what is
    // stored, not from what was tapped.
    attempt([this] { services().preferences.set(keys::soundOn, !soundOn()); });
    applyMelody();
}

void HomeScreen::applyMelody()
{
    m_melody.apply();
    // Tells the page to read its properties again. As start() ends here, a restart also refreshes
    // the student line and the tip.
    emit changed();
}

bool HomeScreen::hasExitButton() const
{
    return !services().preferences.get(keys::exitButtonHidden);
}

void HomeScreen::tapExit()
{
    if (m_exitConfirmation.tap())
        services().device.quit();
}

bool HomeScreen::hasTip(Tip tip) const
{
    // The path, adapting and thinking tips are present in every build. The loops that look for the
    // next tip rely on the last of these to come to an end.
    return (tip != TourTip || hasTour()) && (tip != SettingsTip || hasSettings()) && tip != NoTip;
}

QVariantList HomeScreen::tips() const
{
    QVariantList tips;
    // The list holds tip numbers, not positions: without tour and settings it is 0, 2, 4.
    for (int tip = PathTip; tip < NoTip; ++tip) {
        if (hasTip(Tip(tip)))
            tips << tip;
    }
    return tips;
}

HomeScreen::Tip HomeScreen::tip() const
{
    // Showing the last tip already marks the tips as finished, so m_lastTipShown keeps it on the
    // page until nextTip clears the flag.
    if (services().preferences.has(keys::homeTipsFinished) && !m_lastTipShown)
        return NoTip;
    // Brings a stored number outside the range back into it, then moves on to a tip that this
    // build has. A stored 1 without a tour becomes 2.
    int tip = std::clamp(services().preferences.get(keys::homeTipNumber), int(PathTip), int(ThinkingTip));
    while (!hasTip(Tip(tip)))
        ++tip;
    return Tip(tip);
}

// The tips' words are in the texts of each language, one line each, then the three sentences that tell
// which games the starting difficulty chose.
QString HomeScreen::tipText() const
{
    const Tip shown = tip();
    const QStringList lines = longText("TipsForParents").split('\n');
    QString text = lines.value(shown);
    const Student student = this->student();
    // Without a stored birth date there is no age to tell: the adult start asks for none.
    const double age = student.has(keys::birthDate) ? student.age(services().clock.now()).inYears() : 0;
    if (shown == TourTip && age > 0 && student.has(keys::startSet)) {
        // The easiest start has five easy games, the next seven, the third all of them.
        const int line = std::array{7, 6, 5, 0}[std::clamp(int(student.get(keys::startSet)), 1, 4) - 1];
        if (line > 0)
            text += lines.value(line).arg(yearsOfAge(services().translator, age));
    }
    return text;
}

void HomeScreen::showTip(int tip)
{
    // The page can pass any number, so one that names no tip of this build is ignored.
    if (tip < PathTip || tip >= NoTip || !hasTip(Tip(tip)))
        return;
    Preferences& preferences = services().preferences;
    attempt([&] {
        // The tip's number and the finished mark are stored together. The mark also ends the
        // holding back of messages in Messages::mustHold.
        preferences.transact([&] {
            preferences.set(keys::homeTipNumber, tip);
            if (tip == ThinkingTip)
                preferences.set(keys::homeTipsFinished, 1);
        });
    });
    m_lastTipShown = tip == ThinkingTip;
    emit changed();
}

void HomeScreen::nextTip()
{
    const Tip shown = tip();
    if (shown == ThinkingTip || shown == NoTip) {
        // The finished mark is already stored by now, so clearing this flag is enough to make
        // tip() return NoTip.
        m_lastTipShown = false;
        emit changed();
        return;
    }
    int next = shown + 1;
    while (!hasTip(Tip(next)))
        ++next;
    showTip(next);
}

void HomeScreen::previousTip()
{
    // On the first tip the loop has nothing to visit, and the tip stays.
    for (int previous = tip() - 1; previous >= PathTip; --previous) {
        if (hasTip(Tip(previous)))
            return showTip(previous);
    }
}

void addHomeScreens(Screens& screens, Services& services)
{
    const auto add = [&](QStringView name, void (Notices::*opening)()) {
        // The factory keeps a reference to the services, so they must outlive the registered
        // screens. The three names make the same screen and differ only in the opening notice.
        screens.add(name, [&services, opening] { return std::make_unique<HomeScreen>(services, opening); });
    };
    add(screenName::home, nullptr);
    // Nothing leads to these windows; they are opened from the command line.
    add(u"ParentalControlWindow", &Notices::showDeviceLockAdvice);
    add(u"NewVersionDownloaded", &Notices::showNewVersion);
}

} // namespace oskelund
