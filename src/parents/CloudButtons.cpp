/*
 * Connects the cloud buttons to a CloudRequests that may be null, and turns its outcomes into
 * short messages. The constructor sets up the restore watch and the listener; upload() and
 * restore() send requests, whose outcomes come back through those callbacks. A question from the
 * cloud is held until answer() clears it.
 */
#include "parents/CloudButtons.h"

#include "parents/CloudRequests.h"
#include "parents/ParentCorner.h"
#include "platform/Device.h"
#include "platform/Navigator.h"
#include "progress/Keys.h"
#include "storage/Preferences.h"
#include "ui/CloudWords.h"

namespace oskelund {
CloudButtons::CloudButtons(ParentCorner& corner, CloudRequests* cloud) : m_corner(corner), m_cloud(cloud)
{
    if (!m_cloud)
        return;
    m_watch.emplace(
        m_corner.timers(), m_corner.services().preferences, [cloud] { cloud->abandonRestore(); },
        [this](const RestoreOutcome& outcome) { report(outcome); });
    // While the area is open, it alone shows what came of the caregiver's upload.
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

// The listener's functions capture this object, so they are taken out before it goes; a later
// outcome would otherwise call into a destroyed object.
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
    // Yes and no both clear the question; only yes goes on to the cloud.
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
    // An address of blanks counts as none. Where the navigator lacks the screen, the request goes
    // on with the address as stored, even an empty one.
    if (email.trimmed().isEmpty() && services.navigator.has(screenName::restoreFromEmail)) {
        services.navigator.open(screenName::restoreFromEmail);
        return;
    }
    if (!m_corner.attempt([&] { m_cloud->restore(email); }))
        return;
    const Notice notice = restoreRequestedNotice(services.translator);
    m_corner.displayShortMessage(notice.text, notice.seconds);
    // Reached only if the request went through, since a failed one has no outcome to wait for. The
    // watch exists whenever m_cloud is set, so it can be used without a check.
    m_watch->start();
}

void CloudButtons::report(const RestoreOutcome& outcome)
{
    const Notice notice = restoreNotice(outcome, m_corner.services().translator);
    if (!notice.text.isEmpty())
        m_corner.displayShortMessage(notice.text, notice.seconds);
}

} // namespace oskelund
