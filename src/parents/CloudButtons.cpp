#include "parents/CloudButtons.h"

#include "parents/CloudRequests.h"
#include "parents/ParentCorner.h"
#include "platform/Device.h"
#include "platform/Navigator.h"
#include "progress/Keys.h"
#include "storage/Preferences.h"
#include "ui/CloudWords.h"

namespace oskelund {
namespace {

constexpr int reportSeconds = 10;

} // namespace

CloudButtons::CloudButtons(ParentCorner& corner, CloudRequests* cloud) : m_corner(corner), m_cloud(cloud)
{
    if (!m_cloud)
        return;
    m_cloud->setListener(
        [this](const UploadOutcome& outcome) {
            const Notice notice = uploadNotice(outcome, m_corner.services().translator);
            m_corner.displayShortMessage(notice.text, notice.seconds);
        },
        [this] {
            m_question = replaceQuestion(m_corner.services().translator);
            emit changed();
        });
}

// A restore whose outcome nobody waits for any more must not change the data behind the user's back.
CloudButtons::~CloudButtons()
{
    if (!m_cloud)
        return;
    m_cloud->setListener({}, {});
    if (m_waiting)
        m_cloud->abandonRestore();
}

void CloudButtons::upload()
{
    if (m_cloud)
        m_corner.attempt([this] { m_cloud->upload(m_corner.services().device.isOnline()); });
}

void CloudButtons::answer(bool replace)
{
    m_question.clear();
    emit changed();
    if (replace && m_cloud)
        m_corner.attempt([this] { m_cloud->replaceConfirmed(); });
}

void CloudButtons::restore()
{
    if (!m_cloud)
        return;
    Services& services = m_corner.services();
    const QString email = services.preferences.get(keys::registrationEmail);
    if (email.trimmed().isEmpty() && services.navigator.has(screenName::restoreFromEmail)) {
        services.navigator.open(screenName::restoreFromEmail);
        return;
    }
    m_corner.attempt([&] { m_cloud->restore(email); });
    m_corner.displayShortMessage(
        m_corner.translate("I am connecting to the cloud...") + ' ' +
            m_corner.translate("Please be patient. This process can take a few minutes."),
        reportSeconds);
    m_polls = 0;
    m_waiting = true;
    m_corner.timers().restart(m_pollStep, std::chrono::seconds(2), [this] { poll(); });
}

void CloudButtons::poll()
{
    if (m_corner.services().preferences.has(keys::cloudRestoreMessage) || m_polls >= pollLimit) {
        restoreReport();
        return;
    }
    ++m_polls;
    m_pollStep = m_corner.timers().after(std::chrono::seconds(1), [this] { poll(); });
}

void CloudButtons::restoreReport()
{
    Preferences& preferences = m_corner.services().preferences;
    const std::optional<QString> message = preferences.find(keys::cloudRestoreMessage);
    m_waiting = false;
    const auto say = [this](const QString& text) { m_corner.displayShortMessage(text, reportSeconds); };
    if (!message) {
        m_cloud->abandonRestore();
        say(m_corner.translate("I was not able to reach the cloud.") + ' ' +
            m_corner.translate("The server can be down.") + ' ' +
            m_corner.translate("Please wait an hour and try again."));
    } else if (*message == restoreMessage::notFound) {
        say(m_corner.translate("This email was not found"));
    } else if (*message == restoreMessage::found) {
        say(m_corner.translate("Email found") + ". " +
            m_corner.translate("I am fetching your data from the cloud."));
    } else if (*message == restoreMessage::finished) {
        say(m_corner.translate("Restored Successfully!"));
    } else if (*message == restoreMessage::damaged) {
        say(m_corner.translate("Nothing was restored, because this value of the backup is damaged:") + ' ' +
            preferences.get(keys::cloudRestoreProblem));
    }
    m_corner.attempt([&] {
        preferences.transact([&] {
            preferences.remove(keys::cloudRestoreMessage);
            preferences.remove(keys::cloudRestoreProblem);
        });
    });
}

} // namespace oskelund
