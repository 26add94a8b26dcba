#pragma once

#include "platform/Screen.h"
#include "playtime/colouring/Book.h"
#include "playtime/colouring/Pictures.h"

// The colouring book: choose an album, then a page by its icon, then colour it. It is a play time, but has
// no end of its own: it is left from the albums, or sent home when the user comes back on a later day.
namespace oskelund {

namespace screenName {
inline constexpr QStringView colouringAlbums = u"Albums";
inline constexpr QStringView colouringPages = u"Pages";
inline constexpr QStringView colouringDrawing = u"Drawing";
} // namespace screenName

// The frame of each of the book's screens: the album and page it is at, the loading indicator that it opens
// behind, and its closing for a new day.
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
    // Records that the book closed itself, and goes home.
    virtual void leaveForNewDay();

    const std::vector<ColouringAlbum>& albums() const { return m_albums; }
    const ColouringAlbum& album() const;
    const ColouringPage& page() const;
    ColouringStore store() const;
    // The user's icon of the page when it was coloured, else the page's own.
    QString iconUrl(const ColouringPage& page) const;

private:
    std::vector<ColouringAlbum> m_albums;
    bool m_arriving = false;
};

class Screens;
struct Services;

void addColouringScreens(Screens& screens, Services& services);

} // namespace oskelund
