#pragma once

#include "platform/audio/Sound.h"

namespace oskelund::packager {

float peak(const Sound& sound);

// Cuts the quiet from both ends, leaving `tail` after the last thing heard, and fades the cuts.
void trim(Sound& sound, Duration tail);

// Brings the parts that sound (pauses do not count) to an RMS level in dB below full scale, or as near
// as its peaks allow.
void setLoudness(Sound& sound, double decibels);

} // namespace oskelund::packager
