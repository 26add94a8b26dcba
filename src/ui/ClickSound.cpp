/*
 * Multiplies the sound's own volume by the preferred one and plays it, or returns false if nothing
 * would be heard: 0.5 times 0.01 is too quiet.
 */
#include "ui/ClickSound.h"

#include "storage/Preferences.h"
#include "support/Speaker.h"

namespace oskelund {
namespace {

constexpr double inaudible = 0.01;

} // namespace

bool ClickSound::play(Speaker& speaker, const Preferences& preferences) const
{
    const double loudness = volume * preferences.get(keys::clickVolume);
    if (file.isEmpty() || loudness <= inaudible || pitch <= 0)
        return false;
    speaker.playAlteredEffect(file, loudness, pitch);
    return true;
}

} // namespace oskelund
