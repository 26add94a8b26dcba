/*
 * Keeps a list of playing sounds, each with its own read position, and adds their next samples
 * together at each call. Stopping a sound only shortens it to a brief fade, so a replaced one is
 * still heard under the start of its successor.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>

namespace oskelund {
namespace {

// A sound that is cut off dead would click.
constexpr std::size_t fadeSamples = playbackRate / 200;

} // namespace

void Mixer::play(Channel channel, Sound sound)
{
    if (channel != Channel::Effects)
        stop(channel);
    m_playing.push_back({channel, std::move(sound.samples)});
}

void Mixer::stop(Channel channel)
{
    for (Playing& playing : m_playing) {
        if (playing.channel != channel)
            continue;
        // A sound nearer its end than the full fade fades over what is left. With 4 samples left
        // the factors are 1, 0.75, 0.5 and 0.25; with none, the loop does not run and nothing is
        // divided by zero.
        const std::size_t left = std::min(fadeSamples, playing.samples.size() - playing.position);
        playing.samples.resize(playing.position + left);
        for (std::size_t i = 0; i < left; ++i)
            playing.samples[playing.position + i] *= float(left - i) / float(left);
    }
}

void Mixer::mix(std::span<float> out)
{
    std::ranges::fill(out, 0.f);
    for (Playing& playing : m_playing) {
        // The position never passes the size, so this unsigned difference cannot wrap.
        const std::size_t count = std::min(out.size(), playing.samples.size() - playing.position);
        for (std::size_t i = 0; i < count; ++i)
            out[i] += playing.samples[playing.position++];
    }
    std::erase_if(m_playing,
                  [](const Playing& playing) { return playing.position == playing.samples.size(); });
    // Sums can leave the range of a sample: 0.7 and 0.6 make 1.3, which becomes 1.
    for (float& sample : out)
        sample = std::clamp(sample, -1.f, 1.f);
}

} // namespace oskelund
