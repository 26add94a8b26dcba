#pragma once

#include "package/Output.h"
#include "sound/Instruments.h"

namespace oskelund::packager {

// A melody or an effect. content/README.md gives the notation.
struct Score {
    std::vector<Note> notes;
    double loudness = -22; // dB below full scale
    double reverb = 0;
};

// Throws Error, naming `file` and the line.
Score parseScore(const QString& text, const QString& file);

// "Audio/<name>.ogg" for each "<name>.score" under the folder.
std::vector<Output> scoreOutputs(const QString& folder);

} // namespace oskelund::packager
