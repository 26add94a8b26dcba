#include "support/Timers.h"

#include <algorithm>

namespace oskelund {

Timers::Timers(const Clock& clock, std::function<void()> scheduled)
    : m_clock(clock), m_scheduled(std::move(scheduled))
{
}

Timers::Id Timers::after(Duration delay, std::function<void()> step)
{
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
    while (nextDue() == Duration::zero())
        m_steps.extract(m_steps.begin()).mapped()();
}

} // namespace oskelund
