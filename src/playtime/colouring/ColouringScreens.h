#pragma once

#include "platform/Screen.h"
#include "playtime/colouring/Book.h"
#include "playtime/colouring/Canvas.h"
#include "playtime/colouring/Paging.h"
#include "playtime/colouring/Pictures.h"

#include <QColor>
#include <QQuickPaintedItem>

#include <optional>

// The colouring book: choose an album, then a page by its icon, then colour it. It is a play time, but has
// no end of its own: it is left from the albums, or sent home when the user comes back on a later day.
namespace oskelund {

namespace screenName {
inline constexpr QStringView colouringAlbums = u"Albums";
inline constexpr QStringView colouringPages = u"Pages";
inline constexpr QStringView colouringDrawing = u"Drawing";
} // namespace screenName

class ColouringScreen : public oskelund::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are opened by name")
    // The book's loading indicator is over the screen, fading away, and takes every tap.
    Q_PROPERTY(bool arriving READ arriving NOTIFY arrivingChanged)

public:
    // How long the indicator fades on a screen that the book opened.
    static constexpr Duration indicatorFade = std::chrono::milliseconds(200);

    ColouringScreen(Services& services, const QString& view);

    // A screen that another of the book's screens opened begins behind the loading indicator.
    void start() override;
    void focusChanged(bool focused) override;
    bool arriving() const { return m_arriving; }

    // The screen's back button, which does what Escape does.
    Q_INVOKABLE void leave() { back(); }

signals:
    void changed();
    void arrivingChanged();

protected:
    // Opens another of the book's screens, behind the loading indicator.
    void openInBook(QStringView screen);
    // Every tap of the albums and pages counts as activity, which the day-change rule looks at.
    void noteActivity();
    // Whether the user came back on a later day, after a break: the book then closes.
    bool dayChanged() const;
    virtual void leaveForNewDay();

    const std::vector<ColouringAlbum>& albums() const { return m_albums; }
    const ColouringAlbum& album() const;
    const ColouringPage& page() const;
    ColouringStore store() const;

private:
    std::vector<ColouringAlbum> m_albums;
    bool m_arriving = false;
};

class AlbumsScreen : public oskelund::ColouringScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are opened by name")
    Q_PROPERTY(QStringList albumNames READ albumNames CONSTANT)
    Q_PROPERTY(QStringList covers READ covers CONSTANT)

public:
    explicit AlbumsScreen(Services& services) : ColouringScreen(services, "Colouring/AlbumsPage") {}

    void back() override;

    QStringList albumNames() const;
    // The icon of each album's first page, as the user left it.
    QStringList covers() const;

    Q_INVOKABLE void openAlbum(int album);
};

class PagesScreen : public oskelund::ColouringScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are opened by name")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QStringList icons READ icons CONSTANT)
    Q_PROPERTY(bool hasNext READ hasNext NOTIFY changed)
    Q_PROPERTY(bool hasPrevious READ hasPrevious NOTIFY changed)
    Q_PROPERTY(bool moving READ moving NOTIFY changed)
    Q_PROPERTY(double position READ position NOTIFY changed)

public:
    explicit PagesScreen(Services& services);

    void back() override;

    QString title() const { return translate(album().name); }
    // The user's icon of each page when it was coloured, else the page's own.
    QStringList icons() const;
    bool hasNext() const { return m_paging.hasNext(); }
    bool hasPrevious() const { return m_paging.hasPrevious(); }
    bool moving() const { return m_paging.moving(); }
    double position() const { return m_paging.position(); }

    Q_INVOKABLE void openPage(int page);
    Q_INVOKABLE void setScrollableWidth(double pixels) { m_paging.setScrollableWidth(pixels); }
    Q_INVOKABLE void next();
    Q_INVOKABLE void previous();
    Q_INVOKABLE void dragged(double position);
    Q_INVOKABLE void advance(double seconds);

protected:
    void leaveForNewDay() override;

private:
    ScrollPaging m_paging;
};

class DrawingScreen : public oskelund::ColouringScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are opened by name")
    Q_PROPERTY(QList<QColor> colours READ colours CONSTANT)
    Q_PROPERTY(int colour READ colour WRITE setColour NOTIFY changed)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QSize pageSize READ pageSize CONSTANT)

public:
    static constexpr int brushRadius = 16; // page pixels
    static constexpr double tapDistance = 10;

    explicit DrawingScreen(Services& services);

    void start() override;
    void back() override;

    QList<QColor> colours() const { return m_palette.colours; }
    int colour() const { return m_colour; }
    void setColour(int colour);
    bool canUndo() const { return m_canvas && m_canvas->canUndo(); }
    QString message() const { return m_message; }
    QSize pageSize() const { return m_outline.size(); }

    // The pointer, as fractions of the page from its top left. A tap fills a shape, a drag brushes in it.
    Q_INVOKABLE void press(double x, double y);
    Q_INVOKABLE void move(double x, double y);
    Q_INVOKABLE void release(double x, double y);
    Q_INVOKABLE void undo();
    Q_INVOKABLE void clear();
    // The finished picture, into the user's own pictures.
    Q_INVOKABLE void exportPicture();

    // What the page shows now: paper, the colouring and the lines.
    QImage picture() const;
    void setExportFolder(const QString& folder) { m_exportFolder = folder; }

protected:
    void leaveForNewDay() override;

private:
    QPoint onPage(double x, double y) const;
    void save();

    Palette m_palette = colouringPalette();
    int m_colour = 0;
    QImage m_outline;
    std::optional<ColouringCanvas> m_canvas;
    std::optional<QPoint> m_pressed;
    bool m_stroking = false;
    QString m_message;
    QString m_exportFolder = oskelund::exportFolder();
};

// Shows a drawing screen's page, as it changes.
class ColouringSurface : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(oskelund::DrawingScreen* screen READ screen WRITE setScreen NOTIFY screenChanged)

public:
    DrawingScreen* screen() const { return m_screen; }
    void setScreen(DrawingScreen* screen);
    void paint(QPainter* painter) override;

signals:
    void screenChanged();

private:
    DrawingScreen* m_screen = nullptr;
};

class Screens;
struct Services;

void addColouringScreens(Screens& screens, Services& services);

} // namespace oskelund
