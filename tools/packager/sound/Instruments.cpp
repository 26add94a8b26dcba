/*
 * Turns notes into samples by adding up sine waves, or by filtering noise for an instrument
 * without partials. Each note is built in a buffer of its own, shaped by its envelope and mixed
 * into the shared samples, so notes may come in any order and overlap. The room's echoes are added
 * to the finished mix, so reverberate belongs after the last play. Notes point into the static
 * table of instruments, which outlives them.
 */
#include "sound/Instruments.h"

#include "support/Error.h"

#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <span>
#include <utility>

namespace oskelund::packager {
namespace {

constexpr double turn = 2 * std::numbers::pi;
constexpr double held = 100;         // a ring so long that the note does not die away
// After six releases the level is exp(-6), about 0.0025 of what it was.
constexpr double releasesHeard = 6;  // after which a note is inaudible
constexpr double shrillHertz = 5000; // partials above it are left out

// clang-format off
const Instrument instruments[] = {
    // name     attack release partials: ratio, level, ring
    {"piano",   0.006, 0.16,   {{1, 1, 1.5}, {2.002, 0.42, 0.9}, {3.006, 0.17, 0.55}, {4.014, 0.08, 0.35}, {5.03, 0.03, 0.2}}},
    {"harp",    0.004, 0.5,    {{1, 1, 0.9}, {2, 0.35, 0.4}, {3, 0.14, 0.22}, {4, 0.05, 0.12}}},
    {"marimba", 0.003, 0.12,   {{1, 1, 0.28}, {3.98, 0.16, 0.05}, {9.2, 0.03, 0.015}}},
    {"celesta", 0.004, 0.3,    {{1, 1, 0.7}, {2, 0.14, 0.3}, {4.02, 0.07, 0.12}}},
    {"flute",   0.06,  0.07,   {{1, 1, held}, {2, 0.2, held}, {3, 0.07, held}}},
    {"strings", 0.45,  0.4,    {{0.998, 0.6, held}, {1.002, 0.4, held}, {2.003, 0.25, held}, {2.996, 0.1, held}}},
    {"bass",    0.012, 0.1,    {{1, 1, 0.8}, {2, 0.5, 0.45}, {3, 0.16, 0.25}}},
    {"bubble",  0.008, 0.025,  {{1, 1, 0.25}, {2, 0.1, 0.1}}},
    {"clap",    0.002, 0.018,  {}},
};
// clang-format on

double hertz(double pitch)
{
    // Twelve semitones double the frequency: 69 gives 440 Hz, 81 gives 880.
    return 440 * std::exp2((pitch - 69) / 12);
}

// A straight rise times an exponential fall that begins at the note's end. A note shorter than its
// attack never gets to full volume: strings held for 0.2 s reach 0.2 / 0.45, about 0.44, by then.
double envelope(const Note& note, double time)
{
    const double rise = std::min(1.0, time / note.instrument->attack);
    const double fall = time < note.length ? 1 : std::exp((note.length - time) / note.instrument->release);
    return note.volume * rise * fall;
}

void addPartial(const Note& note, const Instrument::Partial& partial, std::span<float> out)
{
    double frequency = hertz(note.pitch) * partial.ratio;
    if (frequency > shrillHertz)
        return;
    // The factor for one sample. Multiplied over the note's length it comes to the whole interval,
    // so 12 semitones up end at twice the frequency, and equal pitches give 1. The length must be
    // above zero.
    const double glide = std::exp2((note.finalPitch - note.pitch) / 12 / (note.length * musicRate));
    const double decay = std::exp(-1 / (partial.ring * musicRate));
    double level = partial.level;
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] += float(level * std::sin(phase));
        // The phase is summed step by step, since working it out from the time would make the wave
        // jump as the frequency glides.
        phase += turn * frequency / musicRate;
        level *= decay;
        // The glide ends with the note, and the release keeps the final pitch.
        if (double(i) < note.length * musicRate)
            frequency *= glide;
    }
}

// White noise through a resonator.
void addNoise(const Note& note, std::span<float> out)
{
    // Must stay below 1, or the feedback would grow without end. Nearer to 1 the noise rings
    // longer and closer to the pitch.
    constexpr double resonance = 0.88;
    const double feedback = 2 * resonance * std::cos(turn * hertz(note.pitch) / musicRate);
    // Seeded by the start time, so a score gives the same noise on every run while claps at
    // different times differ.
    std::mt19937 random(unsigned(note.start * musicRate));
    double last = 0;
    double beforeLast = 0;
    for (float& sample : out) {
        const double noise = double(random()) / std::mt19937::max() - 0.5;
        // The new value is worked out from both old ones before exchange moves `last` into
        // `beforeLast`.
        beforeLast = std::exchange(last, noise + feedback * last - resonance * resonance * beforeLast);
        sample += float(last);
    }
}

} // namespace

const Instrument& instrumentNamed(const QString& name)
{
    for (const Instrument& instrument : instruments) {
        if (name == instrument.name)
            return instrument;
    }
    throw Error("there is no instrument \"" + name + '"');
}

void play(const Note& note, std::vector<float>& samples)
{
    std::vector<float> tone(
        std::size_t((note.length + releasesHeard * note.instrument->release) * musicRate));
    for (const Instrument::Partial& partial : note.instrument->partials)
        addPartial(note, partial, tone);
    if (note.instrument->partials.empty())
        addNoise(note, tone);

    const auto start = std::size_t(note.start * musicRate);
    // Only ever grows, with silence, so a short early note does not cut off a longer one already
    // there.
    samples.resize(std::max(samples.size(), start + tone.size()));
    for (std::size_t i = 0; i < tone.size(); ++i)
        samples[start + i] += tone[i] * float(envelope(note, double(i) / musicRate));
}

// Echoes between walls at distances with no common factor, each a little duller than the last.
void reverberate(std::vector<float>& samples, double share)
{
    constexpr std::array<std::size_t, 6> delays = {557, 653, 773, 877, 1009, 1153};
    constexpr float reflected = 0.78f;
    constexpr float dulling = 0.35f;

    // A second of silence for the echoes to die away in.
    samples.resize(samples.size() + musicRate);
    // Every delay listens to this copy, not to the echoes that the others have already added.
    const std::vector<float> dry = samples;
    for (std::size_t delay : delays) {
        std::vector<float> travelling(delay);
        float echo = 0;
        for (std::size_t i = 0; i < dry.size(); ++i) {
            // The slot still holds what was written `delay` samples ago, so it must be read before
            // the next line overwrites it. Mixing in 0.35 of the previous echo softens the high
            // frequencies on each round.
            echo = std::lerp(travelling[i % delay], echo, dulling);
            travelling[i % delay] = dry[i] + echo * reflected;
            samples[i] += echo * float(share) / delays.size();
        }
    }
}

} // namespace oskelund::packager
