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

// A time limit that a press begun within it outlasts: should it run out during the press, it ends just after
// the press does, so that what the press was for still finds it running and a slow hand gets there too.
class PressTimeout {
public:
    PressTimeout(Timers& timers, std::function<void()> ended) : m_timers(timers), m_ended(std::move(ended)) {}
    PressTimeout(const PressTimeout&) = delete;
    PressTimeout& operator=(const PressTimeout&) = delete;
    ~PressTimeout() { m_timers.cancel(m_step); }

    void start(Duration limit);
    // Stops it without ending it.
    void stop();
    // A press began (true) or ended (false); only while it runs does a press count.
    void hold(bool held);

private:
    void timeUp();

    Timers& m_timers;
    std::function<void()> m_ended;
    Timers::Id m_step = 0;
    bool m_running = false;
    bool m_held = false;
    bool m_overdue = false; // its time ran out under a press
};

} // namespace oskelund
