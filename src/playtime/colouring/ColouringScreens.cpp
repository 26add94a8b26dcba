/*
 * Runs the colouring book from choosing an album and a page to painting, saving and exporting it.
 * The screens share the album and page numbers through the handover, and each one loads the album
 * list for itself. On the drawing screen, pointer events become fills or strokes on the canvas;
 * finished changes are saved, and the changed signal makes the surface repaint. Leaving by the
 * albums' back button, or being closed on a later day from the pages or the drawing, writes the
 * play time's record before navigating away.
 */
#include "playtime/colouring/ColouringScreens.h"

#include "platform/Handover.h"
#include "platform/Navigator.h"
#include "platform/Screens.h"
#include "playtime/Record.h"
#include "progress/Keys.h"
#include "progress/Student.h"
#include "storage/Preferences.h"
#include "support/Clock.h"
#include "support/Dates.h"
#include "support/Error.h"
#include "support/Log.h"

#include <QFileInfo>
#include <QPainter>
#include <QUrl>

namespace oskelund {
namespace {

constexpr int breakBeforeLeaving = 121; // minutes away, on a later day, that close the book

QString fileUrl(const QString& path)
{
    return QUrl::fromLocalFile(path).toString();
}

// The book writes the play time's record itself: it never goes through the end transition, and never counts
// as a completed play time. Left by the user it lasted since the play time began; closed for a new day, its
// length is unknown.
void reportExit(Services& services, bool manual)
{
    // A manual exit stores "m" with the measured minutes, any other exit "a" with unknownMinutes.
    const int minutes = manual ? playTimeMinutes(services.preferences, services.clock.now()) : unknownMinutes;
    // The four values describe one exit, so they are set within one transaction.
    services.preferences.transact([&] {
        services.preferences.set(keys::lastPlayTimeName, "Drawing");
        services.preferences.set(keys::lastPlayTimeExit, manual ? "m" : "a");
        services.preferences.set(keys::lastPlayTimeDuration, QString::number(minutes));
        services.preferences.set(keys::playTimeToSync, true);
    });
}

} // namespace

ColouringScreen::ColouringScreen(Services& services, const QString& view)
    : Screen(services, view), m_albums(readAlbums(services.packageDir))
{
    Handover& handover = services.handover;
    // The order matters: the page limit comes from album(), which needs a valid album index. Only
    // the upper end is checked, and an index equal to the count is already too large: with 5
    // pages, 4 is kept and 5 becomes 0.
    if (handover.colouringAlbum >= int(m_albums.size()))
        handover.colouringAlbum = 0;
    if (handover.colouringPage >= int(album().pages.size()))
        handover.colouringPage = 0;
}

void ColouringScreen::start()
{
    // The flag is consumed here, so a screen opened later without openInBook() does not start
    // behind the indicator.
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
    // Set before the navigation, because the opened screen's start() looks for it.
    services().handover.colouringBehindIndicator = true;
    services().navigator.open(screen);
}

const ColouringAlbum& ColouringScreen::album() const
{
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

void ColouringScreen::noteActivity()
{
    attempt([this] {
        // Only the minute of the day is stored, without a date; dayChanged() combines it with the
        // session date.
        Student(services().preferences, 0)
            .set(keys::lastActivityMinutes, minutesFromMidnight(services().clock.now().time()));
    });
}

bool ColouringScreen::dayChanged() const
{
    const Preferences& preferences = services().preferences;
    // The time is taken once, so that the break and the date are judged at the same moment.
    const QDateTime now = services().clock.now();
    const QString session = preferences.get(keys::sessionDate);
    const int minutes =
        minutesPassedSince(session, Student(services().preferences, 0).get(keys::lastActivityMinutes), now);
    // Both conditions must hold. On another date, a break of 120 minutes keeps the book open and
    // one of 121 closes it; on the session's own date no break closes it.
    return session != shortDateString(now.date()) && minutes >= breakBeforeLeaving;
}

void ColouringScreen::focusChanged(bool focused)
{
    if (!focused)
        return;
    if (!dayChanged()) {
        qCInfo(logApp) << "The colouring book regained focus on the same session's day: it stays";
        return;
    }
    qCInfo(logApp) << "The colouring book regained focus on a later day: it closes for a new session";
    leaveForNewDay();
}

// Only goes home. The pages and drawing screens record the exit first and then call this, while
// the albums use it as it is and record nothing.
void ColouringScreen::leaveForNewDay()
{
    services().navigator.open(screenName::home);
}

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
    for (const ColouringAlbum& album : albums()) {
        // Relies on every album having at least one page.
        const ColouringPage& first = album.pages.front();
        covers << fileUrl(store().icon(first.name).isNull() ? first.pictures + ".icon.png"
                                                            : store().path(first.name, "icon"));
    }
    return covers;
}

void AlbumsScreen::openAlbum(int album)
{
    if (album < 0 || album >= int(albums().size()))
        return;
    noteActivity();
    // Choosing the same album again keeps the page number; another album starts at its first page,
    // as the old number could lie beyond its end.
    if (album != services().handover.colouringAlbum) {
        services().handover.colouringAlbum = album;
        services().handover.colouringPage = 0;
    }
    openInBook(screenName::colouringPages);
}

void AlbumsScreen::back()
{
    noteActivity();
    // The one exit reported as manual. Going back from the pages or the drawing stays inside the
    // book and records nothing.
    attempt([this] { reportExit(services(), true); });
    services().navigator.open(screenName::selectPlayTime);
}

PagesScreen::PagesScreen(Services& services) : ColouringScreen(services, "Colouring/PagesPage")
{
    m_paging.setItemCount(int(album().pages.size()));
}

QStringList PagesScreen::icons() const
{
    QStringList icons;
    for (const ColouringPage& page : album().pages)
        icons << fileUrl(store().icon(page.name).isNull() ? page.pictures + ".icon.png"
                                                          : store().path(page.name, "icon"));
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
    // Unlike next() and previous(), a drag does not update the activity time.
    m_paging.dragged(position);
    emit changed();
}

void PagesScreen::advance(double seconds)
{
    m_paging.advance(seconds);
    emit changed();
}

void PagesScreen::leaveForNewDay()
{
    attempt([this] { reportExit(services(), false); });
    ColouringScreen::leaveForNewDay();
}

DrawingScreen::DrawingScreen(Services& services) : ColouringScreen(services, "Colouring/DrawingPage")
{
    m_outline = QImage(page().pictures + ".outline.png");
    const QImage regions(page().pictures + ".regions.png");
    // After this check both pictures are present and the canvas gets created, so the other methods
    // use m_canvas without testing it. The two pictures need the same size, since onPage() scales
    // by the outline and the canvas looks points up in the regions.
    if (m_outline.isNull() || regions.isNull())
        throw Error("The package lacks the colouring page " + page().name);
    QImage colouring = store().colouring(page().name);
    // The canvas accepts only a colouring of the regions' size. A null image stands for a fresh
    // page, so it replaces one that does not fit.
    if (!colouring.isNull() && colouring.size() != regions.size()) {
        qCWarning(logApp) << "A colouring of another size is set aside:" << page().name;
        colouring = QImage();
    }
    m_canvas.emplace(regions, colouring);
    m_colour = m_palette.startingColour(page().colour);
}

void DrawingScreen::start()
{
    ColouringScreen::start();
    qCInfo(logApp).noquote() << "Colouring" << page().name;
}

void DrawingScreen::back()
{
    openInBook(screenName::colouringPages);
}

void DrawingScreen::setColour(int colour)
{
    if (colour < 0 || colour >= m_palette.colours.size() || colour == m_colour)
        return;
    m_colour = colour;
    emit changed();
}

QPoint DrawingScreen::onPage(double x, double y) const
{
    // Fractions become whole pixels by truncation: on a page 800 wide, 0.5 gives 400. A fraction
    // of 1.0 gives 800, one past the last pixel, which the canvas treats as outside the page.
    return QPoint(int(x * m_outline.width()), int(y * m_outline.height()));
}

// Paints nothing yet, because only the following move or release tells a drag from a tap.
void DrawingScreen::press(double x, double y)
{
    m_pressed = onPage(x, y);
    m_stroking = false;
}

void DrawingScreen::move(double x, double y)
{
    if (!m_pressed)
        return;
    const QPoint point = onPage(x, y);
    if (!m_stroking) {
        // The distance is the sum of both axes: 6 across and 3 down make 9 and still count as a
        // tap, 6 and 4 make 10 and start a stroke.
        if ((point - *m_pressed).manhattanLength() < tapDistance)
            return;
        // The stroke starts where the pointer went down, not where it is now, so that point
        // decides the shape and the first stretch of the drag is painted too.
        m_stroking = m_canvas->beginStroke(*m_pressed, m_palette.colours[m_colour], brushRadius);
        if (!m_stroking) {
            m_pressed.reset(); // begun on a line: this drag paints nothing
            return;
        }
    }
    m_canvas->strokeTo(point);
    emit changed();
}

void DrawingScreen::release(double x, double y)
{
    if (!m_pressed)
        return;
    bool coloured = m_stroking;
    if (m_stroking) {
        m_canvas->strokeTo(onPage(x, y));
        m_canvas->endStroke();
    } else {
        // A tap fills the shape under the point of release. On a line fill() returns false, so
        // nothing is saved.
        coloured = m_canvas->fill(onPage(x, y), m_palette.colours[m_colour]);
    }
    // Without a pressed point, further moves and releases are ignored until the next press.
    m_pressed.reset();
    m_stroking = false;
    if (coloured)
        save();
    emit changed();
}

void DrawingScreen::undo()
{
    if (!canUndo())
        return;
    m_canvas->undo();
    save();
    emit changed();
}

void DrawingScreen::clear()
{
    m_canvas->clear();
    save();
    emit changed();
}

// Runs after a fill, a finished stroke, an undo or a clear, but not for each move. The bare
// colouring is stored apart from the composed picture because the constructor needs it without
// paper and lines.
void DrawingScreen::save()
{
    attempt([this] { store().save(page().name, m_canvas->colouring(), picture()); });
}

QImage DrawingScreen::picture() const
{
    return m_canvas->picture(m_outline);
}

void DrawingScreen::exportPicture()
{
    attempt([this] {
        // The qualified name is needed, as the member function of the same name hides the free
        // one.
        const QString path = oskelund::exportPicture(picture(), m_exportFolder, services().clock.now());
        qCInfo(logApp) << "Exported a coloured picture";
        // Reached only when the export did not throw; otherwise the earlier message stays.
        m_message = translate("Saved to your pictures:") + ' ' + QFileInfo(path).fileName();
        emit changed();
    });
}

void DrawingScreen::leaveForNewDay()
{
    attempt([this] { reportExit(services(), false); });
    ColouringScreen::leaveForNewDay();
}

void ColouringSurface::setScreen(DrawingScreen* screen)
{
    if (screen == m_screen)
        return;
    // Without this the previous screen's changes would go on repainting the surface.
    if (m_screen)
        m_screen->disconnect(this);
    m_screen = screen;
    if (m_screen)
        connect(m_screen, &ColouringScreen::changed, this, [this] { update(); });
    update();
    emit screenChanged();
}

void ColouringSurface::paint(QPainter* painter)
{
    if (!m_screen)
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture is composed anew for each paint and stretched to the item, so the item must have
    // the page's proportions to avoid distortion.
    painter->drawImage(QRectF(0, 0, width(), height()), m_screen->picture());
}

void addColouringScreens(Screens& screens, Services& services)
{
    screens.add(screenName::colouringAlbums,
                [&services] { return std::make_unique<AlbumsScreen>(services); });
    screens.add(screenName::colouringPages, [&services] { return std::make_unique<PagesScreen>(services); });
    screens.add(screenName::colouringDrawing,
                [&services] { return std::make_unique<DrawingScreen>(services); });
}

} // namespace oskelund
