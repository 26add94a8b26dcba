/*
 * Turns the music preferences into a clip and a tint, and keeps the clip repeating through a
 * timer. Both are looked up afresh on each call, so apply() must run after a change of settings.
 */
#include "home/Melody.h"

#include "home/HomeKeys.h"
#include "storage/Preferences.h"
#include "support/Speaker.h"

namespace oskelund {
namespace {

constexpr Duration pauseBeforeRepeat{4000};

struct Tune {
    // Null stands for silence.
    const char* clip = nullptr;
    QColor tint = Qt::transparent;
};

Tune tuneByIndex(int index)
{
    switch (index) {
    case 1: return {"Music_UIscreens2"};
    case 3: return {"Music_UIscreens2", {159, 204, 137}};
    case 4: return {"music_jump_color", {255, 255, 55}};
    case 5: return {"music_fly", {137, 159, 204}};
    case 6: return {"music_car_chase", {234, 235, 104}};
    case 7: return {"Music_UIscreens3", {28, 241, 243}};
    case 8: return {"music_build_towers", {133, 136, 255}};
    // Also catches 0, 2 and any stored number without a tune.
    default: return {"Music_UIscreens"};
    }
}

Tune chosenTune(const Preferences& preferences)
{
    switch (preferences.get(keys::backgroundMusic)) {
    // Only this choice consults the melody index and can bring a tint. Values other than 0, 1 and
    // 2 give no clip, which stops the music.
    case 0: return tuneByIndex(preferences.get(keys::melodyIndex));
    case 1: return {"Music_UIscreens"};
    case 2: return {"music_fly"};
    default: return {};
    }
}

} // namespace

void Melody::apply()
{
    const Preferences& preferences = m_screen.services().preferences;
    const Tune tune = chosenTune(preferences);
    // Otherwise the repeat of the previous tune would start over the new one, or break the
    // silence.
    m_screen.timers().cancel(m_repeat);
    // With the sound button hidden, the caregiver's choice of music alone decides.
    if (tune.clip && (preferences.get(keys::soundOn) || preferences.get(keys::muteButtonHidden)))
        play(QStringLiteral("Audio/music_ui/%1.ogg").arg(tune.clip));
    else
        m_screen.services().speaker.stopMusic();
}

QColor Melody::tint() const
{
    return chosenTune(m_screen.services().preferences).tint;
}

void Melody::play(const QString& file)
{
    Speaker& speaker = m_screen.services().speaker;
    speaker.playMusic(file);
    // Each playing sets the timer for the next, after the clip's length and a pause. Without a
    // known length the file is not scheduled again. The lambda keeps its own copy of the name for
    // that later call.
    if (const auto length = speaker.length(file))
        m_repeat = m_screen.timers().after(*length + pauseBeforeRepeat, [this, file] { play(file); });
}

} // namespace oskelund
