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
    m_watch.emplace(
        m_corner.timers(), m_corner.services().preferences, [cloud] { cloud->abandonRestore(); },
        [this](RestoreWatch::Outcome outcome, const QString& damaged) { report(outcome, damaged); });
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

CloudButtons::~CloudButtons()
{
    if (m_cloud)
        m_cloud->setListener({}, {});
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
    m_watch->start();
}

void CloudButtons::report(RestoreWatch::Outcome outcome, const QString& damaged)
{
    using enum RestoreWatch::Outcome;
    const auto say = [this](const QString& text) { m_corner.displayShortMessage(text, reportSeconds); };
    switch (outcome) {
    case Unreachable:
        say(m_corner.translate("I was not able to reach the cloud.") + ' ' +
            m_corner.translate("The server can be down.") + ' ' +
            m_corner.translate("Please wait an hour and try again."));
        break;
    case NotFound: say(m_corner.translate("This email was not found")); break;
    case Found:
        say(m_corner.translate("Email found") + ". " +
            m_corner.translate("I am fetching your data from the cloud."));
        break;
    case Finished: say(m_corner.translate("Restored Successfully!")); break;
    case Damaged:
        say(m_corner.translate("Nothing was restored, because this value of the backup is damaged:") + ' ' +
            damaged);
        break;
    case Unknown: break;
    }
}

} // namespace oskelund
