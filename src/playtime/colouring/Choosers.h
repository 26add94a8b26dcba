#pragma once

#include "playtime/colouring/ColouringScreen.h"
#include "playtime/colouring/Paging.h"

// The book's choosers: of an album, and of a page of it by its icon.
namespace oskelund {

class AlbumsScreen : public oskelund::ColouringScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are opened by name")
    Q_PROPERTY(QStringList albumNames READ albumNames CONSTANT)
    Q_PROPERTY(QStringList covers READ covers CONSTANT)

public:
    explicit AlbumsScreen(Services& services) : ColouringScreen(services, "Colouring/AlbumsPage") {}

    // Back to the play-time menu, which ends the book's play time.
    void back() override;

    QStringList albumNames() const;
    // The icon of each album's first page, as the user left it.
    QStringList covers() const;

    Q_INVOKABLE void openAlbum(int album);

protected:
    // Closed for a new day, the albums record nothing.
    void leaveForNewDay() override;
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

private:
    ScrollPaging m_paging;
};

} // namespace oskelund
