#include "puzzle/Drag.h"

namespace oskelund {
namespace {

using namespace std::chrono_literals;

constexpr Duration minimumDrag = 300ms;

// Where markers crowd together, counting every one would add the same moment many times over.
constexpr std::size_t trackedStays = 2;

bool lingered(const Drag& drag, Duration longerThan, int percent)
{
    return drag.duration > longerThan && drag.hovered * 100 > drag.duration * percent;
}

} // namespace

// A brush of the hand must not cost a star: a wrong drop counts only if it was aimed.
bool Drag::wasDeliberate() const
{
    return touchedTarget && duration >= minimumDrag;
}

bool Drag::wasHovering() const
{
    return lingered(*this, 3500ms, 65) || lingered(*this, 2500ms, 70) || lingered(*this, 2000ms, 80);
}

bool Drag::mayHaveBeenHovering() const
{
    return !wasHovering() && lingered(*this, 2500ms, 60);
}

void DragTracker::enter(const QString& area, Duration now)
{
    m_drag.touchedTarget = true;
    if (m_stays.size() < trackedStays)
        m_stays.push_back({area, now});
}

void DragTracker::leave(const QString& area, Duration now)
{
    for (const Stay& stay : m_stays) {
        if (stay.area == area)
            m_drag.hovered += now - stay.since;
    }
    std::erase_if(m_stays, [&](const Stay& stay) { return stay.area == area; });
}

Drag DragTracker::finish(Duration now) const
{
    Drag drag = m_drag;
    drag.duration = now - drag.pressed;
    return drag;
}

} // namespace oskelund
