/*
 * Fetches a new list of videos on request, one fetch at a time, and puts the ids it brings into
 * the shared handover. Being offline or reaching an outcome is told in a short message. The
 * changed signal goes out after the start and again at the finish, so that the running state is
 * read anew.
 */
#include "parents/VideoRefresh.h"

#include "parents/ParentCorner.h"
#include "platform/Device.h"
#include "platform/Handover.h"
#include "support/Log.h"
#include "ui/CloudWords.h"

namespace oskelund {

VideoRefresh::VideoRefresh(ParentCorner& corner)
    : m_corner(corner), m_search(videoSearch(corner.services().deployment))
{
}

VideoRefresh::~VideoRefresh() = default;

bool VideoRefresh::shown() const
{
    return m_search.usable() && m_corner.services().device.isOnline();
}

void VideoRefresh::refresh()
{
    if (!m_search.usable() || running())
        return;
    if (!m_corner.services().device.isOnline()) {
        const Notice offline = offlineNotice(m_corner.services().translator);
        m_corner.displayShortMessage(offline.text, offline.seconds);
        return;
    }
    qCInfo(logApp) << "Fetching a new list of videos";
    // Replacing the pointer destroys the previous refresh, which the running() test above has
    // shown to be over.
    m_refresh = std::make_unique<VideoListRefresh>(
        m_corner.services().network, m_search, m_corner.services().preferences,
        [this](const VideoListOutcome& outcome) {
            const Notice notice = videoListNotice(outcome);
            m_corner.displayShortMessage(notice.text, notice.seconds);
        });
    // Connected before start(), so that even an immediate finish is not missed.
    connect(m_refresh.get(), &VideoListRefresh::finished, this, [this](const QStringList& ids) {
        m_corner.services().handover.videoIds = ids;
        emit changed();
    });
    m_refresh->start();
    emit changed();
}

} // namespace oskelund
