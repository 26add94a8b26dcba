#pragma once

#include "language/Clip.h"
#include "support/Timers.h"

namespace oskelund {

struct Services;

// The sound of a play time. Effects and music go through the mixer's own channels at the frame's volume,
// so they never cut off speech; nothing sounds while the app's sound is off.
class PlaySound {
public:
    PlaySound(Services& services, Timers& timers) : m_services(services), m_timers(timers) {}

    bool isOn() const;

    // `volume` is a factor on the frame's; `pitch` 1 plays the sound as it is.
    void effect(const QString& file, double volume = 1, double pitch = 1);
    // Spoken in the app's language, in place of earlier speech.
    void say(const Clip& clip);
    // Plays the tune over and over until stopMusic() or the screen's end.
    void music(const QString& file);
    void stopMusic();

private:
    Services& m_services;
    Timers& m_timers;
    Timers::Id m_repeat = 0;
    bool m_playing = false;
};

} // namespace oskelund
