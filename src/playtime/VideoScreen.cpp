/*
 * Turns a random pick of video ids into addresses, then plays them in order. start() draws the
 * ids, and resolveNext() and resolved() take turns until each id has an entry in m_addresses. From
 * there step() drives the phases: Ready starts a video, and Pausing leads to the next one or to
 * the end. The player's signals only move Playing on to Pausing, by way of a timer.
 */
#include "playtime/VideoScreen.h"

#include "platform/Deployment.h"
#include "platform/Handover.h"
#include "platform/Screens.h"
#include "playtime/PlayTimeKeys.h"
#include "playtime/videos/ListRefresh.h"
#include "storage/Preferences.h"
#include "storage/VideoList.h"
#include "support/Log.h"
#include "support/Random.h"

#include <QAudioDevice>
#include <QMediaDevices>

namespace oskelund {

QStringList videosInUse(const Services& services)
{
    // A handed-over list wins even when it is empty, as value_or() looks only at whether there is
    // one.
    return services.handover.videoIds.value_or(loadVideoIds(services.preferences));
}

QStringList pickVideos(const QStringList& ids, int count, Random& random)
{
    QStringList picked;
    // An empty list gives no rounds, so below() is not asked for a number under 0.
    for (int i = 0; i < std::min(count, int(ids.size())); ++i) {
        const int index = random.below(int(ids.size()));
        qCInfo(logApp).noquote() << "randomVideo index=" << index << "; videoIds[i]=" << ids[index];
        picked << ids[index];
    }
    return picked;
}

VideoScreen::VideoScreen(Services& services, const Setup& setup)
    : PlayTimeScreen(services, "PlayTime/VideoPage"), m_resolver(setup.resolver, setup.localStreams)
{
    if (services.preferences.get(keys::soundOn) && !QMediaDevices::defaultAudioOutput().isNull()) {
        m_speakers = std::make_unique<QAudioOutput>();
        m_speakers->setVolume(float(services.handover.volume));
        m_player.setAudioOutput(m_speakers.get());
    }
    m_player.setVideoSink(m_relay.sink());
    connect(&m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia)
            videoEndedLater();
    });
    connect(&m_player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error error) { videoFailed(error); });
    connect(&m_player, &QMediaPlayer::positionChanged, this, &VideoScreen::positionChanged);
    connect(&m_player, &QMediaPlayer::playbackStateChanged, this, &VideoScreen::playerChanged);
    connect(&m_player, &QMediaPlayer::durationChanged, this, &VideoScreen::playerChanged);
    connect(&m_player, &QMediaPlayer::seekableChanged, this, &VideoScreen::playerChanged);
}

VideoScreen::~VideoScreen()
{
    // Stopping can raise the player's signals, so they are cut off first and none reaches a screen
    // being destroyed.
    m_player.disconnect(this);
    m_player.stop();
}

void VideoScreen::start()
{
    PlayTimeScreen::start();
    const QStringList list = videosInUse(services());
    qCInfo(logApp) << "Videos in the channel's list:" << list.size();
    m_ids = pickVideos(list, services().handover.videosToPlay, services().random);
    // With nothing to play the play time waits to be left; the menu does not offer it then.
    if (!m_ids.isEmpty()) {
        m_phase = Phase::Resolving;
        resolveNext();
    }
}

void VideoScreen::keyPressed(Qt::Key key)
{
    if (key == Qt::Key_Space && services().developer)
        end(ExitType::DeveloperKey);
}

void VideoScreen::togglePause()
{
    // A stopped player, as between two videos, is neither paused nor playing, and nothing happens.
    if (paused())
        m_player.play();
    else if (m_player.playbackState() == QMediaPlayer::PlayingState)
        m_player.pause();
}

void VideoScreen::seek(double share)
{
    // A share of 0.25 in a video of 120000 ms goes to 30000; 1.7 counts as 1.
    if (seekable())
        m_player.setPosition(qint64(std::clamp(share, 0.0, 1.0) * double(m_player.duration())));
}

// One video at a time: each gets its own time, after which it counts as one that cannot be played.
void VideoScreen::resolveNext()
{
    // The count of addresses so far is the index of the next id: with two found, m_ids[2] is next.
    const QString id = m_ids[m_addresses.size()];
    timers().restart(m_timeout, resolveTimeout, [this] {
        qCWarning(logApp) << "The stream resolver gave no address in time";
        m_resolver.cancel();
    });
    m_resolver.resolve(id, [this](const QUrl& address) { resolved(address); });
}

void VideoScreen::resolved(const QUrl& address)
{
    timers().cancel(m_timeout);
    // An empty address is kept too. It holds its id's place, and without it resolveNext() would
    // ask for the same id again.
    m_addresses << address;
    qCInfo(logApp) << "Address" << m_addresses.size() << "of" << m_ids.size()
                   << (address.isEmpty() ? "not found" : "found");
    if (m_addresses.size() < m_ids.size())
        return resolveNext();
    m_phase = Phase::Ready;
    emit changed();
}

void VideoScreen::step()
{
    if (m_phase == Phase::Ready) {
        qCInfo(logApp) << "Playing video" << m_playing + 1 << "of" << m_ids.size();
        // Set before play(), which may fail at once on an empty address: videoFailed() ignores a
        // failure in another phase.
        m_phase = Phase::Playing;
        play(m_addresses[m_playing]);
    } else if (m_phase == Phase::Pausing && ticks() >= m_pauseEnds) {
        // The pause comes before this check, so the last video has one too. With three videos
        // m_playing goes 0, 1, 2, and reaching 3 ends the play time.
        if (++m_playing == m_ids.size())
            return end(ExitType::Finished);
        m_phase = Phase::Ready;
        m_failed = false;
        emit changed();
    }
}

// A video without an address counts as played, as one that cannot be.
void VideoScreen::play(const QUrl& address)
{
    if (address.isEmpty())
        return videoFailed(QMediaPlayer::ResourceError);
    m_player.setSource(address);
    m_player.play();
    emit changed();
}

// The player is never stopped or given a source from within its own signals: after an error its back end
// may be taking itself down then, and would be handed the next video while it goes.
void VideoScreen::videoEndedLater()
{
    timers().after(Duration(0), [this] { videoEnded(); });
}

void VideoScreen::videoEnded()
{
    // An error and an end of media may both queue this call. The first changes the phase and the
    // second returns here, so one video is not counted twice. The screen may also have ended in
    // the meantime.
    if (m_phase != Phase::Playing || hasEnded())
        return;
    m_phase = Phase::Pausing;
    // At fifty ticks a second the 1500 ms are 75 ticks: a video that ends at tick 1000 gives way
    // at tick 1075.
    m_pauseEnds = ticks() + pause / tick;
    m_player.stop();
    m_player.setSource({});
    emit changed();
}

// The player's own words may hold the address, so only its error number goes to the log.
void VideoScreen::videoFailed(QMediaPlayer::Error error)
{
    if (m_phase != Phase::Playing)
        return;
    // Without a source there was no address, which resolved() has already logged.
    if (!m_player.source().isEmpty())
        qCWarning(logApp) << "A video could not be played: error" << int(error);
    // Stays set through the pause, until step() clears it for the next video.
    m_failed = true;
    emit changed();
    videoEndedLater();
}

void chooseVideoBackend()
{
    // A variable that is set but empty counts as no choice.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

void addVideoScreen(Screens& screens, Services& services, bool localStreams)
{
    if (!videoSearch(services.deployment).usable())
        return;
    VideoScreen::Setup setup{.localStreams = localStreams};
    // A blank entry leaves the default program of Setup in place.
    if (const QString program = services.deployment.value("videos/resolver").trimmed(); !program.isEmpty())
        setup.resolver = program;
    // The factory runs later: it holds its own copy of setup, but only a reference to services,
    // which must outlive it.
    screens.add(screenName::videos,
                [&services, setup] { return std::make_unique<VideoScreen>(services, setup); });
}

} // namespace oskelund
