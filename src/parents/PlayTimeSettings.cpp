/*
 * Describes each preference of the play-time page as a list of labelled entries, and shows or
 * stores the choice. A table built once holds the lists; each has two functions that read and
 * write its preference as an int, so the rest of the code need not know the preference's type.
 * lists() turns the stored value into an entry's position, using the default when no entry has
 * that value. choose() goes from position to value and then emits changed, so that the lists are
 * read again.
 */
#include "parents/PlayTimeSettings.h"

#include "parents/ParentCorner.h"
#include "progress/Keys.h"
#include "storage/Preferences.h"

namespace oskelund {
namespace {

using Entry = PlayTimeSettings::Entry;

// One list: a preference of any type, read and stored as the value of an entry.
struct Setting {
    const char* title;
    std::vector<Entry> entries;
    std::function<int(const Preferences&)> stored;
    std::function<void(Preferences&, int)> store;
    int fallback;
};

// The key is copied into both functions, because the table outlives this call. With a bool key,
// storing 1 would write true and reading it would give 1 again.
template <typename T>
Setting setting(const Key<T>& key, const char* title, std::vector<Entry> entries)
{
    return {title, std::move(entries),
            [key](const Preferences& preferences) { return int(preferences.get(key)); },
            [key](Preferences& preferences, int value) { preferences.set(key, T(value)); },
            int(key.fallback)};
}

// The lists in the order shown. The video list's refresh and the cloud's buttons come with those services.
const std::vector<Setting>& settings()
{
    // Built at the first call and kept from then on. A list's position here is the number that
    // choose() and shownValue() take, and the list at position 1 gets its own reader below, so a
    // new order must keep that index in step.
    static const std::vector<Setting> settings = [] {
        std::vector<Setting> lists{
            setting(keys::playTimesAllowed, "Choose the number of times PlayTime can be played per session",
                    {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}}),
            setting(keys::playTimeSurprise,
                    "Let your child choose a PlayTime or suprise him/her with a random PlayTime",
                    {{"Let the student choose", 0},
                     {"Surprise: any PlayTime", 1},
                     {"Surprise: one of the first seven PlayTimes", 2}}),
            setting(
                keys::videosAllowed,
                "Choose the number of 2-minute videos to play during the Video Playtime. If set to 'Auto,' "
                "the number of videos will be based on the current session's Progress Score (1-3 videos). "
                "<i>Note: this Playtime requires an internet connection.</i>:",
                {{"No videos", 0}, {"Auto", 1}, {"1", 2}, {"2", 3}, {"3", 4}, {"4", 5}, {"5", 6}}),
            setting(keys::mascotReactions,
                    "Enable/Disable Smiley 'incorrect response' animation or Hide Smiley completely",
                    {{"Praise only", 0},
                     {"Praise, and a reaction to mistakes", 1},
                     {"Thumbs up only", 3},
                     {"Hide the mascot", 2}}),
            setting(keys::backgroundMusic, "Enable/Disable background music",
                    {{"A different melody each time", 0},
                     {"Always the first melody", 1},
                     {"Always the second melody", 2},
                     {"No music", 3}}),
            setting(keys::exitButtonHidden, "Show the app Exit button in Home screen?",
                    {{"Yes", 0}, {"No", 1}}),
            setting(keys::muteButtonHidden, "Show the Mute button?", {{"Yes", 0}, {"No", 1}}),
            setting(keys::deafStudent, "Adjust Arithmetic Game for a deaf student", {{"No", 0}, {"Yes", 1}}),
            setting(keys::calculatorOptions, "Make the parent-gate calculator simpler or more difficult",
                    {{"Simpler", 0}, {"More difficult", 1}}),
        };
        // A surprise drawn from more than the first seven is the widest surprise there is.
        lists[1].stored = [](const Preferences& preferences) {
            return std::min(preferences.get(keys::playTimeSurprise), 2);
        };
        return lists;
    }();
    return settings;
}

int entryOf(const Setting& setting, int value)
{
    // Position and value are different numbers: the mascot entry with value 3 stands at position
    // 2, and the one with value 2 at position 3. The result is -1 when no entry has the value.
    const auto entry = std::ranges::find(setting.entries, value, &Entry::value);
    return entry == setting.entries.end() ? -1 : int(entry - setting.entries.begin());
}

} // namespace

int PlayTimeSettings::shownValue(int list) const
{
    // Here at() throws for a position outside the table, whereas choose() ignores one.
    const Setting& setting = settings().at(list);
    const int value = setting.stored(m_corner.services().preferences);
    // A stored 9 for the play times matches no entry, so the default is shown; the preference
    // itself keeps the 9 until an entry is chosen.
    return entryOf(setting, value) >= 0 ? value : setting.fallback;
}

QVariantList PlayTimeSettings::lists() const
{
    QVariantList lists;
    for (int list = 0; list < std::ssize(settings()); ++list) {
        const Setting& setting = settings()[list];
        QStringList labels;
        for (const Entry& entry : setting.entries)
            labels << m_corner.translate(entry.label);
        lists << QVariantMap{{"title", QString::number(list + 1) + ". " + m_corner.translate(setting.title)},
                             {"entries", labels},
                             {"chosen", entryOf(setting, shownValue(list))}};
    }
    return lists;
}

// The corner holds this object as a member and so outlives it, but its later members do not exist
// yet while this runs.
PlayTimeSettings::PlayTimeSettings(ParentCorner& corner)
    : m_corner(corner), m_videos(std::make_unique<VideoRefresh>(corner))
{
}

PlayTimeSettings::~PlayTimeSettings() = default;

QString PlayTimeSettings::introduction() const
{
    return m_corner.translate(
        "PlayTime Settings allow you to adjust the number of Playtime games your child will "
        "be rewarded with per session.");
}

void PlayTimeSettings::choose(int list, int entry)
{
    if (list < 0 || list >= std::ssize(settings()))
        return;
    const Setting& setting = settings()[list];
    if (entry < 0 || entry >= std::ssize(setting.entries))
        return;
    // The function borrows this call's locals, so it must run before choose() returns. The signal
    // comes after the attempt, when lists() can read what the preferences then hold.
    m_corner.attempt([&] { setting.store(m_corner.services().preferences, setting.entries[entry].value); });
    emit changed();
}

} // namespace oskelund
