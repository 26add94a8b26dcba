/*
 * Cuts and fades the ends of a sound and brings it to a given loudness. Both steps measure against
 * the sound's own peak, so they work at any recording level.
 */
#include "sound/Mastering.h"

#include <cmath>
#include <numeric>

namespace oskelund::packager {
namespace {

using namespace std::chrono_literals;

constexpr float quietShare = 0.006f; // of the peak: low enough to keep a final "f" or "s"
constexpr double highestPeak = 0.85;

// Rounds down: 5 ms at 22050 Hz are 110 samples.
std::ptrdiff_t samplesIn(Duration time, const Sound& sound)
{
    return time.count() * sound.rate / 1000;
}

} // namespace

float peak(const Sound& sound)
{
    float highest = 0;
    for (float sample : sound.samples)
        highest = std::max(highest, std::abs(sample));
    return highest;
}

void trim(Sound& sound, Duration tail)
{
    std::vector<float>& samples = sound.samples;
    // In pure silence the limit is 0 and nothing exceeds it, so only the tail remains.
    const auto heard = [limit = peak(sound) * quietShare](float sample) { return std::abs(sample) > limit; };
    const std::ptrdiff_t fade = samplesIn(5ms, sound);

    samples.erase(samples.begin(), std::ranges::find_if(samples, heard));
    samples.erase(std::find_if(samples.rbegin(), samples.rend(), heard).base(), samples.end());
    const std::ptrdiff_t size = std::ssize(samples);
    for (std::ptrdiff_t i = 0; i < std::min(fade, size); ++i) {
        samples[i] *= float(i) / float(fade);
        samples[size - 1 - i] *= float(i) / float(fade);
    }
    samples.resize(size + samplesIn(tail, sound));
}

void setLoudness(Sound& sound, double decibels)
{
    const std::ptrdiff_t window = samplesIn(20ms, sound);
    std::vector<double> powers;
    for (auto from = sound.samples.begin(); from != sound.samples.end();) {
        // The last window may be short but is still divided by the full length, so a scrap of
        // sound counts for little.
        const auto to = from + std::min(window, sound.samples.end() - from);
        powers.push_back(std::inner_product(from, to, from, 0.0) / double(window));
        from = to;
    }
    // Silence has no level to divide by.
    if (peak(sound) == 0)
        return;
    // A hundredth of the loudest power is 20 dB below it. The loudest window always stays.
    std::erase_if(powers, [limit = std::ranges::max(powers) / 100](double power) { return power < limit; });
    const double level = std::sqrt(std::reduce(powers.begin(), powers.end()) / double(powers.size()));

    const auto gain = float(std::min(std::pow(10, decibels / 20) / level, highestPeak / peak(sound)));
    for (float& sample : sound.samples)
        sample *= gain;
}

} // namespace oskelund::packager
