/*
 * Gives the book's screens their common ground: the album and page in use, the start behind the
 * loading indicator, and the closing on a later day. The place in the book is kept in the
 * handover, not in the screen, so it carries over from one screen to the next.
 */
#include "playtime/colouring/ColouringScreen.h"

#include "platform/Handover.h"
#include "platform/Navigator.h"
#include "platform/Screens.h"
#include "playtime/Record.h"
#include "playtime/colouring/Choosers.h"
#include "playtime/colouring/DrawingScreen.h"
#include "progress/DailyPath.h"
#include "support/Clock.h"
#include "support/Log.h"

#include <QUrl>

namespace oskelund {

ColouringScreen::ColouringScreen(Services& services, const QString& view)
    : Screen(services, view), m_albums(readAlbums(services.packageDir))
{
    Handover& handover = services.handover;
    // The album is corrected before the page, because album() reads the index just corrected. With
    // 3 albums, index 4 becomes 0 and the page is then checked against album 0. Index 0 is the
    // fallback, so there must be at least one album.
    if (handover.colouringAlbum >= int(m_albums.size()))
        handover.colouringAlbum = 0;
    if (handover.colouringPage >= int(album().pages.size()))
        handover.colouringPage = 0;
}

void ColouringScreen::start()
{
    // Reading the flag also clears it, so it serves one opening only.
    m_arriving = std::exchange(services().handover.colouringBehindIndicator, false);
    if (m_arriving) {
        timers().after(indicatorFade, [this] {
            m_arriving = false;
            emit arrivingChanged();
        });
    }
}

void ColouringScreen::openInBook(QStringView screen)
{
    services().handover.colouringBehindIndicator = true;
    services().navigator.open(screen);
}

const ColouringAlbum& ColouringScreen::album() const
{
    // The reference points into this screen's own list and must not outlive the screen.
    return m_albums[size_t(services().handover.colouringAlbum)];
}

const ColouringPage& ColouringScreen::page() const
{
    return album().pages[size_t(services().handover.colouringPage)];
}

ColouringStore ColouringScreen::store() const
{
    return ColouringStore(services().dataDir + "/colouring");
}

QString ColouringScreen::iconUrl(const ColouringPage& page) const
{
    const ColouringStore pictures = store();
    // The stored icon is loaded only to learn whether there is one; the view gets a URL, not the
    // image.
    return QUrl::fromLocalFile(pictures.icon(page.name).isNull() ? page.pictures + ".icon.png"
                                                                 : pictures.path(page.name, "icon"))
        .toString();
}

void ColouringScreen::noteActivity()
{
    attempt([this] { notePlayTimeActivity(services().preferences, services().clock.now()); });
}

void ColouringScreen::focusChanged(bool focused)
{
    if (!focused)
        return;
    if (!playTimeOutlivedSession(services().preferences, services().clock.now())) {
        qCInfo(logApp) << "The colouring book regained focus on the same session's day: it stays";
        return;
    }
    qCInfo(logApp) << "The colouring book regained focus on a later day: it closes for a new session";
    leaveForNewDay();
}

void ColouringScreen::leaveForNewDay()
{
    // The exit is recorded before home is opened.
    attempt(
        [this] { recordColouringBook(services().preferences, services().clock.now(), ExitType::Finished); });
    services().navigator.open(screenName::home);
}

void addColouringScreens(Screens& screens, Services& services)
{
    // The factories hold services by reference, so it must outlive the registered screens.
    screens.add(screenName::colouringAlbums,
                [&services] { return std::make_unique<AlbumsScreen>(services); });
    screens.add(screenName::colouringPages, [&services] { return std::make_unique<PagesScreen>(services); });
    screens.add(screenName::colouringDrawing,
                [&services] { return std::make_unique<DrawingScreen>(services); });
}

} // namespace oskelund
