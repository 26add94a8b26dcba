/*
 * Presents the mixer as an endless stream of mono float samples, which the sound device pulls as
 * it needs them. Playing a sound first starts the device if none is running; a sound that finds no
 * device is dropped and reported.
 */
#include "platform/audio/AudioOutput.h"

#include <QMediaDevices>

namespace oskelund {
namespace {

// Short enough for a sound to belong to the touch that caused it, long enough for a busy computer.
constexpr qint64 bufferMicroseconds = 100'000;

QAudioFormat playbackFormat()
{
    QAudioFormat format;
    format.setSampleRate(playbackRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Float);
    return format;
}

} // namespace

AudioOutput::AudioOutput()
{
    open(ReadOnly | Unbuffered);
}

AudioOutput::~AudioOutput() = default;

void AudioOutput::play(Mixer::Channel channel, Sound sound)
{
    if ((m_sink && m_sink->state() != QAudio::StoppedState) || startDevice())
        m_mixer.play(channel, std::move(sound));
    else
        emit noDevice();
}

void AudioOutput::stop(Mixer::Channel channel)
{
    m_mixer.stop(channel);
}

// The same at every call, whatever is playing, as the stream has no end.
qint64 AudioOutput::bytesAvailable() const
{
    return playbackFormat().bytesForDuration(bufferMicroseconds);
}

bool AudioOutput::startDevice()
{
    // The old sink goes first, as it reads from this object. Emptying the mixer keeps sounds left
    // from a lost device from resuming on the new one.
    m_sink.reset();
    m_mixer = {};
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    m_sink = std::make_unique<QAudioSink>(device, playbackFormat());
    m_sink->setBufferSize(bytesAvailable());
    m_sink->start(this);
    return m_sink->state() != QAudio::StoppedState;
}

// Fills every whole sample asked for, with silence when nothing plays.
qint64 AudioOutput::readData(char* data, qint64 size)
{
    const std::span samples(reinterpret_cast<float*>(data), size / sizeof(float));
    m_mixer.mix(samples);
    return qint64(samples.size_bytes());
}

} // namespace oskelund
