#pragma once

#include "playtime/colouring/Canvas.h"
#include "playtime/colouring/ColouringScreen.h"
#include "ui/TapToConfirm.h"

#include <QColor>
#include <QQuickPaintedItem>

#include <optional>

// The page being coloured, and the item that shows it.
namespace oskelund {

class DrawingScreen : public oskelund::ColouringScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are opened by name")
    Q_PROPERTY(QList<QColor> colours READ colours CONSTANT)
    Q_PROPERTY(int colour READ colour WRITE setColour NOTIFY changed)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QSize pageSize READ pageSize CONSTANT)
    Q_PROPERTY(oskelund::TapToConfirm* backConfirmation READ backConfirmation CONSTANT)
    Q_PROPERTY(oskelund::TapToConfirm* clearConfirmation READ clearConfirmation CONSTANT)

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

    // Back and Clear ask for a second tap.
    TapToConfirm* backConfirmation() { return &m_backConfirmation; }
    TapToConfirm* clearConfirmation() { return &m_clearConfirmation; }
    Q_INVOKABLE void tapBack();
    Q_INVOKABLE void tapClear();
    // Calls off what asks, and says whether anything did.
    Q_INVOKABLE bool disarm();
    // The finished picture, into the user's own pictures.
    Q_INVOKABLE void exportPicture();

    // What the page shows now: paper, the colouring and the lines.
    QImage picture() const;
    void setExportFolder(const QString& folder) { m_exportFolder = folder; }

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
    TapToConfirm m_backConfirmation;
    TapToConfirm m_clearConfirmation;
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

} // namespace oskelund
