#pragma once

#include "storage/Key.h"

namespace oskelund {

class Preferences;
class Speaker;

namespace keys {
// Scales every click sound.
inline const Key<double> clickVolume{"Sound", 1};
} // namespace keys

// A sound for a control to make when it is pressed.
struct ClickSound {
    QString file; // relative to the package
    double volume = 1;
    double pitch = 1; // 2 is an octave higher, and half as long

    // False if there was nothing to hear.
    bool play(Speaker& speaker, const Preferences& preferences) const;
};

} // namespace oskelund
