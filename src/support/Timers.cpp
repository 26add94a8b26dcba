/*
 * Keeps delayed steps in a map sorted by due time, from which runDue() takes those that are due.
 * PressTimeout builds on it: start() schedules one step, and timeUp() either ends the limit or,
 * under a press, leaves that to hold(false).
 */
#include "support/Timers.h"

#include <algorithm>
#include <utility>

namespace oskelund {

Timers::Timers(const Clock& clock, std::function<void()> scheduled)
    : m_clock(clock), m_scheduled(std::move(scheduled))
{
}

Timers::Id Timers::after(Duration delay, std::function<void()> step)
{
    // The id in the key keeps steps due at the same moment apart, in the order they were added.
    m_steps.emplace(std::pair(m_clock.uptime() + delay, ++m_lastId), std::move(step));
    if (m_scheduled)
        m_scheduled();
    return m_lastId;
}

void Timers::cancel(Id id)
{
    std::erase_if(m_steps, [id](const auto& step) { return step.first.second == id; });
}

void Timers::restart(Id& id, Duration delay, std::function<void()> step)
{
    cancel(id);
    id = after(delay, std::move(step));
}

std::optional<Duration> Timers::nextDue() const
{
    if (m_steps.empty())
        return std::nullopt;
    return std::max(Duration::zero(), m_steps.begin()->first.first - m_clock.uptime());
}

void Timers::runDue()
{
    // A step is taken out before it is called, so it may itself add or cancel steps. With none
    // left, nextDue() is empty and the loop ends.
    while (nextDue() == Duration::zero())
        m_steps.extract(m_steps.begin()).mapped()();
}

void PressTimeout::start(Duration limit)
{
    stop();
    m_running = true;
    m_step = m_timers.after(limit, [this] { timeUp(); });
}

void PressTimeout::stop()
{
    m_timers.cancel(std::exchange(m_step, 0));
    m_running = m_held = m_overdue = false;
}

void PressTimeout::timeUp()
{
    m_step = 0;
    if (m_held) {
        m_overdue = true;
        return;
    }
    // Stopped first, so that m_ended may start it again.
    stop();
    m_ended();
}

// The press ends before what it was for is handled, which must still find the time running: it ends on the
// next turn.
void PressTimeout::hold(bool held)
{
    if (!m_running)
        return;
    m_held = held;
    if (!held && std::exchange(m_overdue, false))
        m_step = m_timers.after(Duration{0}, [this] { timeUp(); });
}

} // namespace oskelund
