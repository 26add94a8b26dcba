#pragma once

// Turns a scrolling grid of three rows into pages: Next and Previous move the view by one page, easing out,
// at a fixed speed; a drag stops the move. Positions are fractions of the scrollable width, 0 to 1.
namespace oskelund {

class ScrollPaging {
public:
    static constexpr double speed = 5000;        // content pixels per second
    static constexpr double shortestMove = 0.05; // seconds; a shorter move jumps at once

    // The grid's item count; a change goes back to the first page without moving the view.
    void setItemCount(int items);
    // How far the view can scroll, in content pixels.
    void setScrollableWidth(double pixels) { m_width = pixels; }

    int pages() const { return m_pages; }
    int page() const { return m_page; }
    bool hasNext() const { return m_page < m_pages; }
    bool hasPrevious() const { return m_page > 0; }

    void next();
    void previous();
    // The user dragged the view, which now shows this position: a move stops there. The page counter keeps
    // the page the move aimed at.
    void dragged(double position);

    bool moving() const { return m_elapsed < m_duration; }
    // Moves the time on; returns the view's new position.
    double advance(double seconds);
    double position() const { return m_position; }

private:
    void moveTo(double target);

    int m_items = -1;
    int m_pages = 0;
    double m_step = 0;
    int m_page = 0;
    double m_target = 0;
    double m_width = 0;
    double m_position = 0;
    double m_start = 0;
    double m_end = 0;
    double m_elapsed = 0;
    double m_duration = 0;
};

} // namespace oskelund
