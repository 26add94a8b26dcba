/*
 * Plays the scenes around a play time as a series of timed steps set up at once in start(). The
 * start scene marks the time, greets and then opens a surprise or the menu; the end scene records
 * the play time from the exit type left in the handover, says goodbye and goes home.
 */
#include "playtime/Transitions.h"

#include "platform/Handover.h"
#include "platform/Navigator.h"
#include "playtime/Choices.h"
#include "playtime/Record.h"
#include "progress/Keys.h"
#include "storage/Preferences.h"
#include "support/Log.h"

namespace oskelund {
namespace {

const Clip letsPlay{"PlayTime_LetsPlay", Clip::Folder::Praise};
const Clip seeYouSoon{"PlayTime_SeeYouSoon", Clip::Folder::Praise};
const QString giggle = QStringLiteral("Audio/playtime/giggle.ogg");
const QString endMusic = QStringLiteral("Audio/playtime/end_music.ogg");

} // namespace

TransitionScreen::TransitionScreen(Services& services, Kind kind)
    : Screen(services, "PlayTime/TransitionPage"), m_kind(kind), m_sound(services, timers())
{
}

void TransitionScreen::start()
{
    if (m_kind == Start)
        beginPlayTime();
    else
        finishPlayTime();
}

void TransitionScreen::back()
{
    if (m_kind == Start)
        services().navigator.open(screenName::home);
}

QString TransitionScreen::greeting() const
{
    return m_kind == Start ? translate("Let's play!") : translate("See you soon!");
}

void TransitionScreen::at(int milliseconds, std::function<void()> step)
{
    // Times count from the call, not from the step before, so the steps of a scene are all
    // measured from its beginning.
    timers().after(Duration(milliseconds), std::move(step));
}

void TransitionScreen::beginPlayTime()
{
    // Marked before the greeting, so the 12.5 seconds of this scene are part of the recorded
    // length.
    markPlayTimeStart(services().preferences, services().clock.now());
    at(700, [this] { m_sound.say(letsPlay); });
    at(2600, [this] { m_sound.effect(giggle); });
    at(4500, [this] {
        m_swipeTipShown = true;
        emit changed();
    });
    timers().after(startLength, [this] { openPlayTime(); });
}

void TransitionScreen::openPlayTime()
{
    qCInfo(logApp) << "Loading PlayTime";
    Services& s = services();
    // A null result stands for the menu, either by the setting or because surprise() had nothing
    // to give.
    if (const PlayTimeChoice* chosen =
            surprise(s.preferences.get(keys::playTimeSurprise), s.navigator, s.random))
        choose(*chosen, s.preferences, s.random, s.navigator);
    else
        s.navigator.open(screenName::selectPlayTime);
}

void TransitionScreen::finishPlayTime()
{
    // Recorded before the goodbye, so the seven seconds of this scene do not add to the length.
    recordPlayTime(services().preferences, services().clock.now(),
                   ExitType(services().handover.playTimeExitType));
    m_sound.effect(endMusic);
    at(1400, [this] { m_sound.say(seeYouSoon); });
    timers().after(endLength, [this] { services().navigator.open(screenName::home); });
}

} // namespace oskelund
