#pragma once

#include "games/GameTypes.h"
#include "support/Speaker.h"

namespace oskelund {

// The clips that one playing of a puzzle's instruction speaks.
std::vector<Clip> clipsToSpeak(const Puzzle& puzzle, bool firstOfVisit);

struct SpokenInstruction {
    Duration wait;   // until the pieces and the repeat button are free again
    QString missing; // the last clip that the package lacks, if any; the others are spoken
};

// Stops any earlier speech and starts this one.
SpokenInstruction speakInstruction(Speaker& speaker, const std::vector<Clip>& clips, Language language,
                                   SpeechWait wait);

} // namespace oskelund
