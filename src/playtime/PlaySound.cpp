/*
 * Passes effects, speech and music to the speaker, starting them only while the sound preference
 * is on. music() repeats a tune by setting a timer that calls it again, and stopMusic() ends both
 * that timer and the tune.
 */
#include "playtime/PlaySound.h"

#include "language/Translator.h"
#include "platform/Handover.h"
#include "platform/Services.h"
#include "progress/Keys.h"
#include "storage/Preferences.h"
#include "support/Speaker.h"

namespace oskelund {
namespace {

using namespace std::chrono_literals;

constexpr Duration pauseBeforeRepeat = 1500ms;

} // namespace

bool PlaySound::isOn() const
{
    return m_services.preferences.get(keys::soundOn);
}

void PlaySound::effect(const QString& file, double volume, double pitch)
{
    if (isOn())
        m_services.speaker.playAlteredEffect(file, m_services.handover.volume * volume, pitch);
}

void PlaySound::say(const Clip& clip)
{
    if (isOn())
        m_services.speaker.speak({clip.file(m_services.translator.language())});
}

void PlaySound::music(const QString& file)
{
    // Cancelled before the sound is checked, so the loop also ends when the sound was turned off
    // since the last round.
    m_timers.cancel(m_repeat);
    if (!isOn())
        return;
    m_services.speaker.playMusic(file);
    m_playing = true;
    // A tune of 10 seconds starts again after 11.5. Without a known length no repeat is set.
    if (const auto length = m_services.speaker.length(file))
        m_repeat = m_timers.after(*length + pauseBeforeRepeat, [this, file] { music(file); });
}

void PlaySound::stopMusic()
{
    m_timers.cancel(m_repeat);
    if (std::exchange(m_playing, false))
        m_services.speaker.stopMusic();
}

} // namespace oskelund
