#pragma once

namespace oskelund::arcade {

// Every arcade game advances in steps of a fiftieth of a second, the play-time screens' own step, whatever
// the renderer manages. All that the rules do "each frame" or "each physics step" happens once per tick, so
// a slow software renderer changes how smooth a game looks, never how it plays.
inline constexpr int ticksPerSecond = 50;
inline constexpr double tickSeconds = 1.0 / ticksPerSecond;

inline constexpr int ticksIn(double seconds)
{
    return int(seconds * ticksPerSecond + 0.5);
}

} // namespace oskelund::arcade
