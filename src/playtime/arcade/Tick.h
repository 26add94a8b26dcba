#pragma once

#include "support/Clock.h"

#include <algorithm>

namespace oskelund::arcade {

// Every arcade game advances in steps of one sixtieth of a second, whatever the screen manages. All that the
// rules do "each frame" or "each physics step" happens once per tick, so a slow software renderer changes how
// smooth a game looks, never how it plays.
inline constexpr int ticksPerSecond = 60;
inline constexpr double tickSeconds = 1.0 / ticksPerSecond;

inline constexpr int ticksIn(double seconds)
{
    return int(seconds * ticksPerSecond + 0.5);
}

// Turns the real time between two frames into whole ticks. After a long stall (the window was hidden, the
// machine was busy) the game does not race to catch up: it drops what is beyond a few ticks.
class TickPacer {
public:
    static constexpr int mostPerFrame = 6;

    int ticksFor(Duration elapsed)
    {
        m_owed += elapsed.count() * ticksPerSecond;
        const long long due = m_owed / 1000;
        m_owed -= due * 1000;
        if (due > mostPerFrame)
            m_owed = 0;
        return int(std::min<long long>(due, mostPerFrame));
    }

private:
    long long m_owed = 0; // ticks owed, in thousandths
};

} // namespace oskelund::arcade
