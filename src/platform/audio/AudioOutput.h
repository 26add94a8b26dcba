#pragma once

#include "platform/audio/Mixer.h"

#include <QAudioSink>
#include <QIODevice>

#include <memory>

namespace oskelund {

// Feeds a mixer to the system's sound device, which it opens when it first has something to play, and
// again if the device was lost.
class AudioOutput final : public QIODevice {
    Q_OBJECT

public:
    AudioOutput();
    ~AudioOutput() override;

    void play(Mixer::Channel channel, Sound sound);
    void stop(Mixer::Channel channel);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

signals:
    // Something was not played.
    void noDevice();

private:
    bool startDevice();
    qint64 readData(char* data, qint64 size) override;
    qint64 writeData(const char*, qint64) override { return -1; }

    Mixer m_mixer;
    std::unique_ptr<QAudioSink> m_sink;
};

} // namespace oskelund
