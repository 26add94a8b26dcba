/*
 * Drives the companion's mood with three timers: one returns it to rest, one speaks delayed praise
 * and one makes it idle after a quiet spell. Setting a mood goes through play(); react() also
 * restarts the idle timer. The rotations for finish moods and praise live in the preferences, so
 * they carry on from where they last stopped.
 */
#include "puzzle/Mascot.h"

#include "language/Clip.h"
#include "progress/Keys.h"

namespace oskelund {
namespace {

using namespace std::chrono_literals;

constexpr Duration idlePeriod = 25s;
constexpr Duration pauseBetweenTaps = 5s;
constexpr int finishSteps = 12;

// A mood may lack a sound or praise. The praise waits for `praiseAfter`, counted from the start of
// the mood.
struct Act {
    Duration length;
    const char* sound = nullptr;
    std::optional<Duration> praiseAfter;
};

Act actOf(Mascot::Mood mood)
{
    switch (mood) {
    case Mascot::Correct: return {1000ms, "SmilikSounds_CorrectAnswer"};
    case Mascot::Wrong: return {1500ms, "SmilikSounds_WrongAnswer"};
    case Mascot::Cheering: return {2600ms, "SmilikSounds_uhaa", 600ms};
    case Mascot::Clapping: return {2600ms, "SmilikSounds_Clapping2", 600ms};
    case Mascot::Dancing: return {2600ms, "SmilikSounds_DancingHands", 600ms};
    case Mascot::ThumbsUp: return {2600ms, nullptr, 200ms};
    case Mascot::Tapped: return {1500ms, "SmilikSounds_OnTap"};
    default: return {3000ms};
    }
}

// The stored counter is a one-based position in this list, so moving entries changes which clip
// comes next.
constexpr std::array praiseRotation = {
    "SmilikSounds_Fabulous",
    "SmilikSounds_Fantastic",
    "SmilikSounds_GreatJob",
    "22_Impressive_thinking",
    "SmilikSounds_ThatWasFun",
    "SmilikSounds_IamProudOfYou",
    "SmilikSounds_GoodWork",
    "26_You_are_really_thoughtful",
    "SmilikSounds_Impressive",
    "10_Youre_great",
    "11_I_like_the_way_you_think",
    "18_Very_good",
    "15_You_got_it_right",
    "14_I_am_really_proud_of_you",
    "16_You_did_a_great_job",
    "28_This_is_Fabulous",
    "20_You_are_amazing",
    "12_I_love_your_thinking",
    "SmilikSounds_outstanding",
    "13_I_like_how_your_mind_works",
    "SmilikSounds_Amazing",
    "17_This_is_good",
    "19_You_are_Impressive",
    "21_Great_thinking",
    "27_You__can_achieve_anything",
    "30_This_is_Fantastic",
    "23_You_are_working_hard",
    "24_You_did_that_so_well",
    "29_This_is_Impressive",
    "10_Youre_great",
    "31_Good_thinking",
    "25_You_are_so_smart",
    "SmilikSounds_NiceWork",
};

// Returns a stored counter, which runs from 1 to `last`, and stores its successor.
int takeTurn(Preferences& preferences, const Key<int>& key, int last)
{
    // A counter that was never stored starts at 1. With `last` 12, turn 12 is followed by 1. A
    // stored value outside the range is still returned once, so callers must cope with it.
    const int turn = preferences.find(key).value_or(1);
    preferences.set(key, turn < last ? turn + 1 : 1);
    return turn;
}

} // namespace

Mascot::Mascot(Timers& timers, const Clock& clock, Speaker& speaker, Preferences& preferences,
               Language language)
    : m_timers(timers), m_clock(clock), m_speaker(speaker), m_preferences(preferences), m_language(language)
{
    awaitIdle();
}

void Mascot::play(Mood mood, bool withSound)
{
    const Act act = actOf(mood);
    setMood(mood);
    m_timers.restart(m_resting, act.length, [this] { setMood(Resting); });
    // Praise left over from an earlier mood must not be spoken during this one, even if this one
    // is silent.
    m_timers.cancel(m_praising);
    if (!withSound || !m_preferences.get(keys::soundOn))
        return;
    if (act.sound)
        m_speaker.playEffect(QStringLiteral("Audio/SmilikSounds/%1.ogg").arg(act.sound));
    if (act.praiseAfter)
        m_praising = m_timers.after(*act.praiseAfter, [this, mood] { praise(mood); });
}

void Mascot::react(Mood mood, bool withSound)
{
    awaitIdle();
    play(mood, withSound);
}

void Mascot::tap()
{
    const Duration now = m_clock.uptime();
    // Ignored taps also reset the pause: of taps at 10, 14 and 18 s, only the first is answered.
    // Using play() leaves the idle timer running.
    if (now - std::exchange(m_lastTap, now) >= pauseBetweenTaps)
        play(Tapped);
}

Mascot::Mood Mascot::nextFinishMood()
{
    // The step is taken before the preference is checked, so the rotation advances even when the
    // answer is fixed.
    const int step = takeTurn(m_preferences, keys::finishAnimationStep, finishSteps);
    if (m_preferences.get(keys::mascotReactions) == MascotReactions::ThumbsUpOnly)
        return ThumbsUp;
    // Of twelve steps, 1 and 9 dance, 5 claps and the rest give a thumbs up.
    return step == 1 || step == 9 ? Dancing : step == 5 ? Clapping : ThumbsUp;
}

void Mascot::setMood(Mood mood)
{
    m_mood = mood;
    emit moodChanged();
}

void Mascot::awaitIdle()
{
    // The callback goes through react(), which restarts this timer, so idling recurs every 25 s
    // until something else restarts it.
    m_timers.restart(m_idling, idlePeriod, [this] { react(Idle); });
}

void Mascot::praise(Mood mood)
{
    Clip clip{"SmilikSounds_Amazing", Clip::Folder::Praise};
    if (mood != Cheering) {
        const int last = int(praiseRotation.size());
        const int turn = takeTurn(m_preferences, keys::praiseCounter, last);
        // A stored counter outside the list falls back to the first clip.
        clip.name = praiseRotation[turn >= 1 && turn <= last ? turn - 1 : 0];
    }
    m_speaker.speak({clip.file(m_language)});
}

} // namespace oskelund
