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
    m_timeout.start(openTime);
}

// A click on Home comes after its press ends, and must still find Home there.
void Menu::hold(bool held)
{
    m_timeout.hold(held);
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
    m_timeout.stop();
    m_state = state;
    emit changed();
}

} // namespace oskelund
