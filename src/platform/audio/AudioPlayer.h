#pragma once

#include "platform/audio/Mixer.h"
#include "storage/ClipIndex.h"
#include "support/Speaker.h"

#include <QThread>

#include <functional>
#include <future>

namespace oskelund {

class AudioOutput;

// Plays on a thread of its own, so that a busy screen never breaks up a word and opening the device never
// holds up a screen. Sounds are read and converted on a second thread, so that neither the screen nor the
// sound device waits for that. Without a device it still gives every length, so the app runs on by the
// clock.
class AudioPlayer final : public QObject, public Speaker {
    Q_OBJECT

public:
    explicit AudioPlayer(QString packageDir, QObject* parent = nullptr);
    ~AudioPlayer() override;

    // The length comes from the package's index of clips, and the speech follows from the decoder.
    Duration speak(const QStringList& files) override;
    void stopSpeech() override;
    void playEffect(const QString& file) override;
    void playAlteredEffect(const QString& file, double volume, double pitch) override;
    void playMusic(const QString& file) override;
    void stopMusic() override;
    // From the index, or from the file's header where the index lacks it.
    std::optional<Duration> length(const QString& file) override;

signals:
    // The first time that something cannot be played for want of a device.
    void cannotSpeak();

private:
    // Both go through the decoder, so that a stop never overtakes the sound that it stops.
    void play(Mixer::Channel channel, std::function<Sound()> decode);
    void stop(Mixer::Channel channel);

    QString m_packageDir;
    std::shared_future<ClipIndex> m_index;
    QThread m_decoding;
    QObject* m_decoder; // lives and dies on m_decoding
    QThread m_thread;
    AudioOutput* m_output; // lives and dies on m_thread
};

} // namespace oskelund
