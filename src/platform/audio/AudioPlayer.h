#pragma once

#include "platform/audio/Mixer.h"
#include "support/Speaker.h"

#include <QThread>

namespace oskelund {

class AudioOutput;

// Plays on a thread of its own, so that a busy screen never breaks up a word and opening the device never
// holds up a screen. Without a device it still gives every length, so the app runs on by the clock.
class AudioPlayer final : public QObject, public Speaker {
    Q_OBJECT

public:
    explicit AudioPlayer(QString packageDir, QObject* parent = nullptr);
    ~AudioPlayer() override;

    Duration speak(const QStringList& files) override;
    void stopSpeech() override;
    void playEffect(const QString& file) override;
    void playAlteredEffect(const QString& file, double volume, double pitch) override;
    void playMusic(const QString& file) override;
    void stopMusic() override;
    std::optional<Duration> length(const QString& file) override;

signals:
    // The first time that something cannot be played for want of a device.
    void cannotSpeak();

private:
    void play(Mixer::Channel channel, const QString& file);
    void stop(Mixer::Channel channel);

    QString m_packageDir;
    QThread m_thread;
    AudioOutput* m_output; // lives and dies on m_thread
};

} // namespace oskelund
