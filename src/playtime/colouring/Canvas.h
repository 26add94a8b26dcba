#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>

#include <deque>

// The user's colouring of one page. The page's region picture tells which closed shape each pixel belongs
// to; a tap fills the shape under it and a stroke paints with a round brush, but only inside the shape where
// it began, so no colour ever crosses a line.
namespace oskelund {

class ColouringCanvas {
public:
    static constexpr int undoDepth = 20;

    // regions: one colour per shape, black for the lines. colouring: what the user coloured so far, or a
    // null image for a fresh page; it must have the regions' size.
    ColouringCanvas(QImage regions, QImage colouring);

    QSize size() const { return m_regions.size(); }
    const QImage& colouring() const { return m_colouring; }

    // The shape under a point; 0 on a line or outside the page.
    quint32 regionAt(QPoint point) const;

    // Fills the shape under the point. False when the point is on a line, and nothing changes.
    bool fill(QPoint point, const QColor& colour);

    // A brush stroke: begin (which can be undone as one step), any number of moves, end. False when the
    // stroke begins on a line: it then paints nothing.
    bool beginStroke(QPoint point, const QColor& colour, int radius);
    void strokeTo(QPoint point);
    void endStroke();

    bool canUndo() const { return !m_undo.empty(); }
    void undo();
    // Uncolours everything; undo brings it back.
    void clear();

    // The finished picture: paper, the colouring and the page's lines over it.
    QImage picture(const QImage& outline) const;

private:
    void remember();
    void dab(QPoint centre);

    QImage m_regions;
    QImage m_colouring;
    std::deque<QImage> m_undo;
    quint32 m_strokeRegion = 0;
    QRgb m_strokeColour = 0;
    int m_strokeRadius = 0;
    QPoint m_last;
};

} // namespace oskelund
