#pragma once

#include "platform/audio/Sound.h"

#include <span>

namespace oskelund {

// Adds up what is playing: one speech, one piece of music and any number of effects.
// All sounds are at the playback rate.
class Mixer {
public:
    enum class Channel { Speech, Music, Effects };

    // Speech and music take the place of what their channel was playing.
    void play(Channel channel, Sound sound);
    void stop(Channel channel);

    // Fills `out` with the next samples, or with silence.
    void mix(std::span<float> out);

private:
    struct Playing {
        Channel channel;
        std::vector<float> samples;
        std::size_t position = 0;
    };

    std::vector<Playing> m_playing;
};

} // namespace oskelund
