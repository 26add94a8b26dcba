#include "ui/TapToConfirm.h"

#include <utility>

namespace oskelund {

bool TapToConfirm::tap()
{
    if (m_asking) {
        cancel();
        return true;
    }
    m_asking = true;
    m_ending = m_timers.after(m_window, [this] { timeUp(); });
    emit changed();
    return false;
}

void TapToConfirm::timeUp()
{
    m_ending = 0;
    if (m_held)
        m_overdue = true;
    else
        cancel();
}

// The press ends before its tap is handled, and the tap must still find the question asked.
void TapToConfirm::hold(bool held)
{
    if (!m_asking)
        return;
    m_held = held;
    if (!held && std::exchange(m_overdue, false))
        m_ending = m_timers.after(Duration{0}, [this] { cancel(); });
}

void TapToConfirm::cancel()
{
    m_timers.cancel(std::exchange(m_ending, 0));
    m_held = m_overdue = false;
    if (std::exchange(m_asking, false))
        emit changed();
}

} // namespace oskelund
