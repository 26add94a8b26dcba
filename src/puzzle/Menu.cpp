#include "puzzle/Menu.h"

#include <algorithm>

namespace oskelund {
namespace {

constexpr Duration openTime{3000};
constexpr double edgeWidth = 40;
constexpr double shortestSwipeEnd = 100;
constexpr double sliderThreshold = 0.1;

} // namespace

void Menu::open()
{
    enter(State::Open);
    m_closing = m_timers.after(openTime, [this] { close(); });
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
    m_state = state;
    emit changed();
}

} // namespace oskelund
