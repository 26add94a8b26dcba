/*
 * Moves a scrolled view page by page. next and previous set a target and start a move, and advance
 * carries it on by the seconds passed. A move lasts while m_elapsed is below m_duration, so
 * zeroing m_duration stops it.
 */
#include "playtime/colouring/Paging.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace oskelund {

void ScrollPaging::setItemCount(int items)
{
    if (items == m_items)
        return;
    m_items = items;
    // Seven icons fill the first page of three rows; each further column of three is a page.
    m_pages = std::max(0, (items - 7) / 3);
    // With 16 items m_pages is 3, so each step is a third of the range.
    m_step = m_pages > 0 ? 1.0 / m_pages : 0;
    m_page = 0;
    m_target = 0;
}

void ScrollPaging::next()
{
    if (!hasNext())
        return;
    ++m_page;
    m_target += m_step;
    moveTo(m_target);
}

void ScrollPaging::previous()
{
    if (!hasPrevious())
        return;
    --m_page;
    m_target -= m_step;
    moveTo(m_target);
}

void ScrollPaging::moveTo(double target)
{
    m_start = m_position;
    m_end = std::clamp(target, 0.0, 1.0);
    m_elapsed = 0;
    // Crossing a third of 3000 pixels takes 0.2 seconds.
    m_duration = std::abs(m_end - m_start) * m_width / speed;
    if (m_duration < shortestMove) {
        m_position = m_end;
        m_duration = 0;
    }
}

void ScrollPaging::dragged(double position)
{
    m_duration = 0;
    m_elapsed = 0;
    m_position = position;
}

double ScrollPaging::advance(double seconds)
{
    if (!moving())
        return m_position;
    m_elapsed += seconds;
    if (m_elapsed >= m_duration) {
        m_position = m_end;
        m_duration = 0;
    } else {
        // The sine slows towards the end: half the time covers about 71% of the way.
        m_position = m_start + (m_end - m_start) * std::sin(m_elapsed / m_duration * std::numbers::pi / 2);
    }
    return m_position;
}

} // namespace oskelund
