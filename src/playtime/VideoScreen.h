#pragma once

#include "playtime/Choices.h"
#include "playtime/PlayTimeScreen.h"
#include "playtime/VideoRelay.h"
#include "playtime/videos/StreamResolver.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QStringList>
#include <QUrl>

namespace oskelund {

class Random;
class Screens;

// The channel's videos in use: those of the last refresh in this run, or else the stored ones.
QStringList videosInUse(const Services& services);

// `count` ids of the list, each drawn on its own, so that a video may come twice. No more than the list
// holds.
QStringList pickVideos(const QStringList& ids, int count, Random& random);

// The video play time: a few videos of the channel, picked at random, each turned into an address by the
// stream resolver, one after the other, before the first one plays. They play one by one over the whole
// window, with a pause after each; after the last pause the play time is over, whether each could be played
// or not. The close button, Escape and a long drag leave at any moment. The sound follows the app's sound
// switch and the play time's volume; a computer with nowhere to play it shows the pictures alone.
class VideoScreen : public PlayTimeScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are opened by name")
    // A video is on.
    Q_PROPERTY(bool showing READ showing NOTIFY changed)
    // The addresses are being found.
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // Shown in the pause after a video that could not be played.
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(bool paused READ paused NOTIFY playerChanged)
    Q_PROPERTY(bool seekable READ seekable NOTIFY playerChanged)
    // In milliseconds.
    Q_PROPERTY(double position READ position NOTIFY positionChanged)
    Q_PROPERTY(double duration READ duration NOTIFY playerChanged)

public:
    struct Setup {
        QString resolver = "yt-dlp";
        bool localStreams = false; // test servers on this computer may serve the videos
    };

    static constexpr Duration resolveTimeout = std::chrono::seconds(30);
    static constexpr Duration pause = std::chrono::milliseconds(1500);

    VideoScreen(Services& services, const Setup& setup);
    ~VideoScreen() override;

    void start() override;
    void keyPressed(Qt::Key key) override;

    bool showing() const { return !m_player.source().isEmpty(); }
    bool loading() const { return m_phase == Phase::Resolving; }
    bool failed() const { return m_failed; }
    bool paused() const { return m_player.playbackState() == QMediaPlayer::PausedState; }
    bool seekable() const { return m_player.isSeekable() && m_player.duration() > 0; }
    double position() const { return double(m_player.position()); }
    double duration() const { return double(m_player.duration()); }
    bool hasSound() const { return m_speakers != nullptr; }

    // Where the view shows the videos. The view may end before the screen.
    Q_INVOKABLE void showIn(QObject* videoOutput) { m_relay.showIn(videoOutput); }
    Q_INVOKABLE void togglePause();
    // To a share of the video, from 0 to 1.
    Q_INVOKABLE void seek(double share);
    // The close button.
    Q_INVOKABLE void close() { leave(); }

signals:
    void changed();
    void playerChanged();
    void positionChanged();

protected:
    void step() override;

private:
    enum class Phase { Idle, Resolving, Ready, Playing, Pausing };

    void resolveNext();
    void resolved(const QUrl& address);
    void play(const QUrl& address);
    // The player is done with the video: it came to its end, or could not be played.
    void videoEndedLater();
    void videoEnded();
    void videoFailed(QMediaPlayer::Error error);

    StreamResolver m_resolver;
    VideoRelay m_relay; // outlives the player
    QMediaPlayer m_player;
    std::unique_ptr<QAudioOutput> m_speakers; // none without sound
    QStringList m_ids;
    QList<QUrl> m_addresses;
    Phase m_phase = Phase::Idle;
    int m_playing = 0; // the video now playing, or next to play
    bool m_failed = false;
    Timers::Id m_timeout = 0;
    std::int64_t m_pauseEnds = 0; // in ticks
};

// Has Qt play videos through ffmpeg's libraries, which come with Qt's own, where the other way needs
// plugins that a computer rarely has all of. Called before Qt's media classes are first used; a choice in
// the environment stands.
void chooseVideoBackend();

// Adds the video play time where the installation names the video service. Without it the screen does not
// exist, and the menu never speaks of videos.
void addVideoScreen(Screens& screens, Services& services, bool localStreams);

} // namespace oskelund
