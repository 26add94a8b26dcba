#pragma once

#include "support/Clock.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace oskelund {

// The rate at which everything is mixed and played.
inline constexpr int playbackRate = 44100;

// One channel of samples between -1 and 1.
struct Sound {
    std::vector<float> samples;
    int rate = playbackRate;

    Duration length() const;
    // Through a band-limited converter, so that nothing of the old rate's mirror images is heard.
    Sound resampled(int newRate) const;
    // Played faster (factor above 1) and so higher, or slower and lower, at the same rate.
    Sound pitched(double factor) const;
};

// These throw Error. Reading mixes several channels down to one, and refuses a file whose rate, channels or
// length no clip of ours could have; writing makes Vorbis of "*.ogg" and WAV of any other name.
Sound readSound(const QString& path);
void writeSound(const QString& path, const Sound& sound);

// From the file's header, without decoding it. None if it cannot be read, or would be refused.
std::optional<Duration> soundLength(const QString& path);

// The clips back to back, at the playback rate. One that cannot be read is logged and left out.
Sound joinClips(const QString& folder, const QStringList& files);

} // namespace oskelund
