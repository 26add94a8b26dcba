#include "puzzle/Menu.h"

#include <algorithm>

namespace oskelund {
namespace {

constexpr double edgeWidth = 40;
constexpr double shortestSwipeEnd = 100;
constexpr double sliderThreshold = 0.1;

} // namespace

void Menu::open()
{
    enter(State::Open);
    m_closing = m_timers.after(openTime, [this] { timeUp(); });
}

void Menu::timeUp()
{
    m_closing = 0;
    if (m_held)
        m_overdue = true;
    else
        close();
}

// The press ends before its click is handled, and a click on Home must still find Home there.
void Menu::hold(bool held)
{
    if (m_state == State::Closed)
        return;
    m_held = held;
    if (!held && std::exchange(m_overdue, false))
        m_closing = m_timers.after(Duration{0}, [this] { close(); });
}

void Menu::swipe(double fromX, double toX, double pageWidth)
{
    if (fromX < edgeWidth && toX > std::max(shortestSwipeEnd, pageWidth / 10))
        open();
}

void Menu::slide(double value)
{
    if (sliderShown() && value <= sliderThreshold)
        open();
}

void Menu::enter(State state)
{
    m_timers.cancel(m_closing);
    m_closing = 0;
    m_held = m_overdue = false;
    m_state = state;
    emit changed();
}

} // namespace oskelund
