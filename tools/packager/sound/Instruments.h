#pragma once

#include <QString>

#include <vector>

namespace oskelund::packager {

// Nothing in our music is bright enough to need more.
inline constexpr int musicRate = 22050;

struct Instrument {
    struct Partial {
        double ratio; // to the note's frequency
        double level;
        double ring; // seconds in which it dies away to about a third
    };

    const char* name;
    double attack;                 // seconds
    double release;                // seconds in which it dies away once the note is over
    std::vector<Partial> partials; // with none it is a burst of noise around the note's pitch
};

// Throws Error if there is none of that name.
const Instrument& instrumentNamed(const QString& name);

struct Note {
    const Instrument* instrument;
    double start; // seconds
    double length;
    double pitch; // in semitones, with 69 for the A of 440 Hz
    double finalPitch;
    double volume;
};

// Adds the note to the samples, which grow if they are too short for it.
void play(const Note& note, std::vector<float>& samples);

// Puts the samples in a small room, heard at `share` of their own level.
void reverberate(std::vector<float>& samples, double share);

} // namespace oskelund::packager
