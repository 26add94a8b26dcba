/*
 * Builds the play-time menus from the tables behind Choices.h and opens the tile that is chosen.
 * For the kinds menu, start() also decides how many videos there are and leaves that number in the
 * handover, which offered() reads whenever the tiles are listed or chosen. The view gets its tiles
 * from choices() and sends back an index through tap(), and both sides go through offered(), so an
 * index fits as long as the offer has not changed in between.
 */
#include "playtime/MenuScreen.h"

#include "platform/Device.h"
#include "platform/Handover.h"
#include "platform/Navigator.h"
#include "playtime/PlayTimeKeys.h"
#include "playtime/VideoScreen.h"
#include "progress/Student.h"
#include "storage/Preferences.h"
#include "support/Log.h"

#include <QRegularExpression>

namespace oskelund {
namespace {

using namespace std::chrono_literals;

constexpr int surpriseHintTimes = 5;
constexpr Duration surpriseHintLength = 5s;
constexpr Duration settleTime = 1s;

} // namespace

int videosToPlay(int setting, int progressScore)
{
    // Off gives 0 and a fixed setting is stored one too high, since 1 is taken by "Auto": 2 means
    // one video and 4 means three. For "Auto" a score of 59 gives one video, 60 gives two and 100
    // gives three.
    if (setting < 1)
        return 0;
    if (setting > 1)
        return setting - 1;
    return progressScore > 99 ? 3 : progressScore > 59 ? 2 : 1;
}

MenuScreen::MenuScreen(Services& services, Kind kind)
    : Screen(services, "PlayTime/MenuPage"), m_kind(kind), m_message(timers())
{
}

void MenuScreen::start()
{
    // Until this fires, tap() drops every index. The signal is what lets a view bound to the
    // settled property notice the change.
    timers().after(settleTime, [this] {
        m_settled = true;
        emit settledChanged();
    });
    if (m_kind != Kinds)
        return;
    // The note and the choices are constant properties, so a view that had read them before this
    // point would not be told of the new values.
    decideVideos();
    offerSurprise();
}

std::span<const PlayTimeChoice> MenuScreen::menu() const
{
    switch (m_kind) {
    case Kinds: return playTimeKinds();
    case Balloons: return balloonThemes();
    case Fun: return funGames();
    }
    return {};
}

std::vector<const PlayTimeChoice*> MenuScreen::offered() const
{
    // The pointers lead into the menu's own table rather than to copies, so they stay good only as
    // long as that table does.
    std::vector<const PlayTimeChoice*> shown;
    for (const PlayTimeChoice& choice : menu()) {
        // The videos only while there are some to show.
        const bool noVideos = choice.screen == screenName::videos && services().handover.videosToPlay < 1;
        if (isOffered(choice, services().navigator) && !noVideos)
            shown.push_back(&choice);
    }
    return shown;
}

QString MenuScreen::heading() const
{
    switch (m_kind) {
    case Kinds: return translate("Choose a PlayTime:");
    case Balloons: return translate("Choose your favorite theme:");
    case Fun: return translate("Fun Games");
    }
    return {};
}

// A numbered game keeps its number out of the translation: "Car Chase 2".
QString MenuScreen::title(const PlayTimeChoice& choice) const
{
    // The first group is greedy, so only the last number is split off. A title that does not end
    // in a space and digits is translated whole.
    static const QRegularExpression numbered(R"((.*) (\d+)$)");
    const QString english = choice.title.toString();
    const auto match = numbered.match(english);
    return match.hasMatch() ? translate(match.captured(1)) + ' ' + match.captured(2) : translate(english);
}

QVariantList MenuScreen::choices() const
{
    QVariantList list;
    for (const PlayTimeChoice* choice : offered()) {
        const QString detail = choice->detail.isEmpty() ? QString() : translate(choice->detail.toString());
        list.append(
            QVariantMap{{"title", title(*choice)}, {"detail", detail}, {"tile", choice->tile.toString()}});
    }
    return list;
}

void MenuScreen::choose(int index)
{
    // The index counts the tiles shown, not the table's entries: when the table's second entry is
    // not offered, index 1 is its third. An index outside the list chooses nothing.
    const auto shown = offered();
    if (index < 0 || index >= int(shown.size()))
        return;
    attempt([&] {
        // The qualified name is needed because the member of the same name hides the free
        // function.
        oskelund::choose(*shown[std::size_t(index)], services().preferences, services().random,
                         services().navigator);
    });
}

void MenuScreen::tap(int index)
{
    if (m_settled)
        choose(index);
}

void MenuScreen::goHome()
{
    services().navigator.open(screenName::home);
}

void MenuScreen::goBack()
{
    services().navigator.open(screenName::selectPlayTime);
}

// The video play time is offered only where the deployment configures its service, so that its screen
// exists; without it nothing here speaks of videos.
void MenuScreen::decideVideos()
{
    Services& s = services();
    // Cleared first, so that each path below which finds no videos leaves the count at 0 and
    // offered() drops the video tile.
    s.handover.videosToPlay = 0;
    if (!s.navigator.has(screenName::videos))
        return;
    const int setting = s.preferences.get(keys::videosAllowed);
    if (setting < 1) {
        m_note = translate("Video PlayTime is disabled. If you want to reward your child with videos, go to "
                           "<i>Parent's Corner > Settings > PlayTime Settings</i>.");
    } else if (!videosInUse(s).isEmpty()) {
        m_note =
            translate("*We only recommend the Video Playtime reward if your child is not motivated "
                      "otherwise. If you find that your child is satisfied with the other Playtimes, please "
                      "disable the Video Playtime: <i>Parent's Corner > Settings > PlayTime Settings</i>");
        // The one place that raises the count. The setting is at least 1 here, so the result is at
        // least 1 as well.
        s.handover.videosToPlay = videosToPlay(setting, student().get(keys::sessionProgressScore));
    } else {
        m_note = s.device.isOnline()
                     ? translate("No videos have been found. This may happen due to YouTube playback "
                                 "restrictions in your country or region")
                     : translate("Internet access is required for Video PlayTime. Please ensure you are "
                                 "connected to the internet.");
    }
    qCInfo(logApp) << "nVideosToPlay =" << s.handover.videosToPlay;
}

void MenuScreen::offerSurprise()
{
    Preferences& preferences = services().preferences;
    // The hint is pointless once a surprise is set, and it stops after five showings. The count is
    // kept in the preferences, so it carries over from one menu to the next.
    if (preferences.get(keys::playTimeSurprise) != 0 ||
        preferences.get(keys::surpriseHintsShown) >= surpriseHintTimes)
        return;
    preferences.increment(keys::surpriseHintsShown);
    m_message.show(
        translate("Skip this screen and surprise your child with a random PlayTime. Go to: Setting > "
                  "PlayTime Settings > Surprise with Random PlayTime"),
        surpriseHintLength);
}

} // namespace oskelund
