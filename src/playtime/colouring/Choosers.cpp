/*
 * Lets the user pick an album and then one of its pages. The choice travels through the shared
 * handover: a chooser checks the index from the view, stores it there and opens the next screen,
 * which reads it back. Scrolling is left to m_paging, and after each step changed is emitted so
 * that the view reads the paging state again.
 */
#include "playtime/colouring/Choosers.h"

#include "platform/Handover.h"
#include "platform/Navigator.h"
#include "playtime/Record.h"
#include "support/Clock.h"

namespace oskelund {

QStringList AlbumsScreen::albumNames() const
{
    QStringList names;
    for (const ColouringAlbum& album : albums())
        names << translate(album.name);
    return names;
}

QStringList AlbumsScreen::covers() const
{
    QStringList covers;
    // front() needs every album to have at least one page.
    for (const ColouringAlbum& album : albums())
        covers << iconUrl(album.pages.front());
    return covers;
}

void AlbumsScreen::openAlbum(int album)
{
    if (album < 0 || album >= int(albums().size()))
        return;
    noteActivity();
    // A page number only has meaning within its album, so it is reset when the album changes.
    // Reopening album 2 keeps page 5, while going from 2 to 3 starts at page 0.
    if (album != services().handover.colouringAlbum) {
        services().handover.colouringAlbum = album;
        services().handover.colouringPage = 0;
    }
    openInBook(screenName::colouringPages);
}

void AlbumsScreen::back()
{
    noteActivity();
    attempt([this] {
        recordColouringBook(services().preferences, services().clock.now(), ExitType::LeftByUser);
    });
    services().navigator.open(screenName::selectPlayTime);
}

void AlbumsScreen::leaveForNewDay()
{
    services().navigator.open(screenName::home);
}

PagesScreen::PagesScreen(Services& services) : ColouringScreen(services, "Colouring/PagesPage")
{
    // The base constructor has already put the album index in range, so album() can be used here.
    m_paging.setItemCount(int(album().pages.size()));
}

QStringList PagesScreen::icons() const
{
    QStringList icons;
    for (const ColouringPage& page : album().pages)
        icons << iconUrl(page);
    return icons;
}

void PagesScreen::openPage(int page)
{
    if (page < 0 || page >= int(album().pages.size()))
        return;
    noteActivity();
    services().handover.colouringPage = page;
    openInBook(screenName::colouringDrawing);
}

void PagesScreen::back()
{
    noteActivity();
    openInBook(screenName::colouringAlbums);
}

void PagesScreen::next()
{
    noteActivity();
    m_paging.next();
    emit changed();
}

void PagesScreen::previous()
{
    noteActivity();
    m_paging.previous();
    emit changed();
}

void PagesScreen::dragged(double position)
{
    m_paging.dragged(position);
    emit changed();
}

void PagesScreen::advance(double seconds)
{
    m_paging.advance(seconds);
    emit changed();
}

} // namespace oskelund
