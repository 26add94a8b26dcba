/*
 * Handles the colouring of one page, from loading its pictures to saving and exporting the result.
 * A press is held back until movement or release shows whether it is a stroke or a fill, and the
 * canvas then does the painting. Completed changes are saved at once, and changed tells the
 * surface to draw the picture again. Going back and clearing also have tap versions, which act
 * only once their confirmation agrees.
 */
#include "playtime/colouring/DrawingScreen.h"

#include "support/Clock.h"
#include "support/Error.h"
#include "support/Log.h"

#include <QFileInfo>
#include <QPainter>

namespace oskelund {
namespace {

constexpr Duration confirmationWindow{3000};

} // namespace

DrawingScreen::DrawingScreen(Services& services)
    : ColouringScreen(services, "Colouring/DrawingPage"), m_backConfirmation(timers(), confirmationWindow),
      m_clearConfirmation(timers(), confirmationWindow)
{
    m_outline = QImage(page().pictures + ".outline.png");
    const QImage regions(page().pictures + ".regions.png");
    if (m_outline.isNull() || regions.isNull())
        throw Error("The package lacks the colouring page " + page().name);
    QImage colouring = store().colouring(page().name);
    // A null image means that nothing was coloured yet and is passed on without a warning.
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

// The question is asked only on this path: back(), and leave() which calls it, go to the pages at
// once.
void DrawingScreen::tapBack()
{
    if (m_backConfirmation.tap())
        back();
}

void DrawingScreen::tapClear()
{
    if (m_clearConfirmation.tap())
        clear();
}

bool DrawingScreen::disarm()
{
    // Read before the cancelling below, which would otherwise lose the answer. The caller learns
    // whether a question was open.
    const bool asked = m_backConfirmation.asking() || m_clearConfirmation.asking();
    m_backConfirmation.cancel();
    m_clearConfirmation.cancel();
    return asked;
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
    return QPoint(int(x * m_outline.width()), int(y * m_outline.height()));
}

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
        // Small movements of the pointer stay a tap. Once a stroke runs this test is skipped, so
        // coming back near the start does not end it.
        if ((point - *m_pressed).manhattanLength() < tapDistance)
            return;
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
    // Starts as true for a stroke, which has painted by now; for a tap the result of fill()
    // decides.
    bool coloured = m_stroking;
    if (m_stroking) {
        m_canvas->strokeTo(onPage(x, y));
        m_canvas->endStroke();
    } else {
        coloured = m_canvas->fill(onPage(x, y), m_palette.colours[m_colour]);
    }
    m_pressed.reset();
    m_stroking = false;
    if (coloured)
        save();
    emit changed();
}

void DrawingScreen::undo()
{
    // With nothing to undo, the page is neither saved nor repainted.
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
        // Exports the composed picture with paper and lines, not the bare colouring.
        const QString path = oskelund::exportPicture(picture(), m_exportFolder, services().clock.now());
        qCInfo(logApp) << "Exported a coloured picture";
        m_message = translate("Saved to your pictures:") + ' ' + QFileInfo(path).fileName();
        emit changed();
    });
}

void ColouringSurface::setScreen(DrawingScreen* screen)
{
    if (screen == m_screen)
        return;
    // Drops the old connection before the pointer is replaced; a null screen leaves the surface
    // connected to nothing, and paint() then draws nothing.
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
    painter->drawImage(QRectF(0, 0, width(), height()), m_screen->picture());
}

} // namespace oskelund
