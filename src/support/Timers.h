#pragma once

#include "support/Clock.h"

#include <functional>
#include <map>
#include <optional>

namespace oskelund {

// Delayed steps on a clock. Those still pending when it is destroyed never run.
class Timers {
public:
    using Id = std::uint64_t;

    // `scheduled` tells the owner that nextDue() may have come nearer.
    explicit Timers(const Clock& clock, std::function<void()> scheduled = {});

    Id after(Duration delay, std::function<void()> step);
    // Does nothing for a step that has run, or for the id 0.
    void cancel(Id id);
    // Cancels the step `id` and stores the new step's id there.
    void restart(Id& id, Duration delay, std::function<void()> step);

    // Time left to the earliest step.
    std::optional<Duration> nextDue() const;
    // Runs the steps whose time has come, earliest first.
    void runDue();

private:
    const Clock& m_clock;
    std::function<void()> m_scheduled;
    std::map<std::pair<Duration, Id>, std::function<void()>> m_steps;
    Id m_lastId = 0;
};

} // namespace oskelund
