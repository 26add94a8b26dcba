/*
 * Events between ticks collect in m_next, while held keys and the held pointer live in fields of
 * their own; take() joins the two and clears only m_next.
 */
#include "playtime/arcade/InputMapper.h"

#include <Qt>

#include <algorithm>

namespace oskelund::arcade {

void InputMapper::keyPressed(int key, bool autoRepeat)
{
    m_held.insert(key);
    // A repeat keeps the key held but is no new press.
    if (autoRepeat)
        return;
    switch (key) {
    case Qt::Key_Control: m_next.fire = true; break;
    case Qt::Key_Return:
    case Qt::Key_Enter: m_next.submit = true; break;
    case Qt::Key_Escape:
    case Qt::Key_Back: m_next.cancel = true; break;
    case Qt::Key_Space: m_next.jump = true; break;
    default: break;
    }
}

void InputMapper::keyReleased(int key)
{
    m_held.remove(key);
}

void InputMapper::pointerMoved(Point at)
{
    m_next.pointer = at;
    if (m_heldAt)
        m_heldAt = at;
}

void InputMapper::pointerReleased()
{
    // Letting go counts only after a press on the play area.
    m_next.released = m_heldAt.has_value();
    m_heldAt.reset();
}

void InputMapper::namedPressed(Named button)
{
    switch (button) {
    case Named::Fire1: m_next.fire = true; break;
    case Named::Submit: m_next.submit = true; break;
    case Named::Cancel: m_next.cancel = true; break;
    case Named::Jump: m_next.jump = true; break;
    case Named::Leave: m_next.leave = true; break;
    }
}

void InputMapper::pointerPressed(Point at, Button button)
{
    m_next.pointer = at;
    if (button == Button::Right)
        m_next.jump = true;
    else {
        m_next.pressed = m_next.fire = true;
        m_heldAt = at;
    }
}

double InputMapper::axis(int negative, int positive, int negative2, int positive2) const
{
    const bool down = m_held.contains(negative) || m_held.contains(negative2);
    const bool up = m_held.contains(positive) || m_held.contains(positive2);
    // Opposite keys cancel out to 0, and Left with A still gives -1.
    return double(up) - double(down);
}

Controls InputMapper::take()
{
    Controls now = m_next;
    // The right arrow and a button held to the right add up to 2, cut to 1.
    now.horizontal =
        std::clamp(axis(Qt::Key_Left, Qt::Key_Right, Qt::Key_A, Qt::Key_D) + m_heldHorizontal, -1.0, 1.0);
    now.vertical = axis(Qt::Key_Up, Qt::Key_Down, Qt::Key_W, Qt::Key_S);
    now.held = m_heldAt.has_value();
    // A pointer held still sends no events, so its last place is filled in.
    if (m_heldAt && !now.pointer)
        now.pointer = m_heldAt;
    // Without this a single press would fire again on every later tick.
    m_next = {};
    return now;
}

} // namespace oskelund::arcade
