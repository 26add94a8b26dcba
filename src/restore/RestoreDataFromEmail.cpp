#include "restore/RestoreDataFromEmail.h"

#include "cloud/Backups.h"
#include "platform/Deployment.h"
#include "platform/Device.h"
#include "platform/Handover.h"
#include "platform/Navigator.h"
#include "progress/FirstStart.h"
#include "progress/Keys.h"
#include "storage/Preferences.h"
#include "support/Log.h"
#include "support/Mail.h"
#include "ui/CloudWords.h"

namespace oskelund {

// Leaving before the answer leaves it unread: a later restore starts afresh.
RestoreDataFromEmail::RestoreDataFromEmail(Services& services, Backups& backups)
    : Screen(services, "Restore/RestorePage"), m_backups(backups),
      m_watch(
          timers(), services.preferences, [&backups] { backups.abandonRestore(); },
          [this](const RestoreOutcome& outcome) { report(outcome); })
{
    // What was typed before the choice of language.
    email = std::exchange(services.handover.restoreEmail, {});
    confirmation = std::exchange(services.handover.restoreConfirmation, {});
}

void RestoreDataFromEmail::start()
{
    setHeading(translate("Your email, please"),
               translate("This will keep your data secure and help us inform you"),
               translate("about important updates: No more than two emails per year"), false);
}

void RestoreDataFromEmail::setHeading(const QString& title, const QString& subtitle, const QString& second,
                                      bool warning)
{
    m_title = title;
    m_subtitle = subtitle;
    m_secondSubtitle = second;
    m_warning = m_subtitleWarning = warning;
    emit changed();
}

bool RestoreDataFromEmail::emailPasses() const
{
    return isPlausibleAddress(email, services().deployment.value("registration/webMailDomain"));
}

void RestoreDataFromEmail::emailFinished()
{
    m_emailFinished = true;
    qCInfo(logApp) << "bInputFieldEmailFinishedEdit=true;";
    checkFields();
}

void RestoreDataFromEmail::confirmationFinished()
{
    m_confirmationFinished = true;
    checkFields();
}

// The marks follow the fields once each has been left.
void RestoreDataFromEmail::checkFields()
{
    if (!m_emailFinished)
        return;
    const bool emailOK = emailPasses();
    m_emailMark = emailOK ? Correct : Incorrect;
    if (emailOK)
        m_emailLegend = Correct;
    if (m_confirmationFinished && emailOK) {
        if (confirmationPasses()) {
            m_confirmationMark = m_confirmationLegend = Correct;
        } else {
            m_confirmationMark = Incorrect;
            m_title = translate("Type in the same email in both field");
            m_warning = true;
        }
    }
    emit changed();
}

void RestoreDataFromEmail::takeFields(bool confirmationToo)
{
    m_emailFinished = true;
    m_confirmationFinished = m_confirmationFinished || confirmationToo;
    checkFields();
}

// The confirmation may be left empty here, as the address is only looked up; one that differs is a slip of
// the hand, put right before the cloud is asked.
void RestoreDataFromEmail::restoreData()
{
    qCInfo(logApp) << "Restore Data button clicked";
    takeFields(!confirmation.isEmpty());
    if (!services().device.isOnline()) {
        const OfflineHeading offline = offlineHeading(services().translator);
        setHeading(offline.title, offline.advice, translate("Then click the 'Restore' button"), true);
        return;
    }
    if (!emailPasses()) {
        m_emailMark = Incorrect;
        // The registration form shows the address that the old device registered.
        const QStringList way{translate("Parent's Corner"), translate("Try All Games"), translate("Register"),
                              translate("Contact email")};
        setHeading(translate("Please type in your Contact email"),
                   translate("from your old device:") + ' ' + way.join(" > "),
                   translate("Then click the 'Restore Data' button"), true);
        return;
    }
    if (!confirmation.isEmpty() && !confirmationPasses()) {
        setHeading(translate("Type in the same email in both field"), {}, {}, true);
        return;
    }
    if (!attempt([this] { m_backups.restore(email); }))
        return;
    setHeading(translate("I am connecting to the cloud..."),
               translate("Please be patient. This process can take a few minutes."), {}, false);
    m_watch.start();
    emit changed();
}

void RestoreDataFromEmail::report(const RestoreOutcome& outcome)
{
    switch (outcome.kind) {
    case RestoreOutcome::Unreachable:
        setHeading(translate("I was not able to reach the cloud."), translate("The server can be down."),
                   translate("Please wait an hour and try again."), true);
        break;
    case RestoreOutcome::NotFound: setHeading(translate("This email was not found"), {}, {}, true); break;
    case RestoreOutcome::Found:
        setHeading(translate("Email found. I am fetching your data from the cloud."), m_subtitle,
                   m_secondSubtitle, false);
        break;
    case RestoreOutcome::Finished:
        m_restored = true;
        setHeading(translate("Data Restored Successfully!"), {}, m_secondSubtitle, false);
        timers().after(std::chrono::seconds(2), [this] { attempt([this] { closeAndGoToNextScene(); }); });
        break;
    case RestoreOutcome::Damaged:
        setHeading(translate("Nothing was restored, because this value of the backup is damaged:"),
                   outcome.damaged, {}, true);
        break;
    case RestoreOutcome::Unknown: emit changed(); break;
    }
}

void RestoreDataFromEmail::closeAndGoToNextScene()
{
    FirstStart(services().preferences).leaveRestoreScreen(email, services().clock.today());
    qCInfo(logApp) << "RegistrationEmail stored";
    services().navigator.open(screenName::home);
}

// Someone without an address goes on with both fields left empty, as a new device leads here before
// anything else can be done. Once an address is typed it must be whole and confirmed, as both fields stand
// at the tap, whether or not either was left before; repeated taps on a field that still needs attention
// make its legend blink.
void RestoreDataFromEmail::next()
{
    const bool nothingTyped = email.trimmed().isEmpty() && confirmation.trimmed().isEmpty();
    if (!nothingTyped)
        takeFields(true);
    const bool emailOK = emailPasses();
    if (nothingTyped || (emailOK && confirmationPasses())) {
        attempt([this] { closeAndGoToNextScene(); });
        return;
    }
    const auto blink = [](Verdict& legend) { legend = legend == Incorrect ? Correct : Incorrect; };
    if (emailOK) {
        m_title = translate("Please confirm your email");
        m_confirmationMark = Incorrect;
        m_emailLegend = Correct;
        blink(m_confirmationLegend);
    } else {
        m_title = translate("Please type in your Contact email");
        m_emailMark = Incorrect;
        m_confirmationLegend = Correct;
        blink(m_emailLegend);
    }
    emit changed();
}

void RestoreDataFromEmail::changeLanguage()
{
    services().handover.restoreEmail = email;
    services().handover.restoreConfirmation = confirmation;
    services().navigator.open(screenName::appLanguage);
}

void RestoreDataFromEmail::showHelp(bool shown)
{
    m_helpShown = shown;
    emit changed();
}

} // namespace oskelund
