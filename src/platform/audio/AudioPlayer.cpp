#include "platform/audio/AudioPlayer.h"

#include "platform/audio/AudioOutput.h"

namespace oskelund {

AudioPlayer::AudioPlayer(QString packageDir, QObject* parent)
    : QObject(parent), m_packageDir(std::move(packageDir)), m_output(new AudioOutput)
{
    m_output->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_output, &QObject::deleteLater);
    connect(m_output, &AudioOutput::noDevice, this, &AudioPlayer::cannotSpeak, Qt::SingleShotConnection);
    m_thread.setObjectName("audio");
    m_thread.start();
}

AudioPlayer::~AudioPlayer()
{
    m_thread.quit();
    m_thread.wait();
}

Duration AudioPlayer::speak(const QStringList& files)
{
    Sound speech = joinClips(m_packageDir, files);
    const Duration length = speech.length();
    QMetaObject::invokeMethod(m_output, [output = m_output, speech = std::move(speech)]() mutable {
        output->play(Mixer::Channel::Speech, std::move(speech));
    });
    return length;
}

void AudioPlayer::stopSpeech()
{
    stop(Mixer::Channel::Speech);
}

void AudioPlayer::playEffect(const QString& file)
{
    play(Mixer::Channel::Effects, file);
}

void AudioPlayer::playAlteredEffect(const QString& file, double volume, double pitch)
{
    QMetaObject::invokeMethod(m_output, [output = m_output, folder = m_packageDir, file, volume, pitch] {
        Sound sound = joinClips(folder, {file});
        for (float& sample : sound.samples)
            sample *= float(volume);
        sound.rate = std::max(int(sound.rate * pitch), 1);
        output->play(Mixer::Channel::Effects, sound.resampled(playbackRate));
    });
}

void AudioPlayer::playMusic(const QString& file)
{
    play(Mixer::Channel::Music, file);
}

void AudioPlayer::stopMusic()
{
    stop(Mixer::Channel::Music);
}

std::optional<Duration> AudioPlayer::length(const QString& file)
{
    return soundLength(m_packageDir + '/' + file);
}

void AudioPlayer::play(Mixer::Channel channel, const QString& file)
{
    QMetaObject::invokeMethod(m_output, [output = m_output, channel, folder = m_packageDir, file] {
        output->play(channel, joinClips(folder, {file}));
    });
}

void AudioPlayer::stop(Mixer::Channel channel)
{
    QMetaObject::invokeMethod(m_output, [output = m_output, channel] { output->stop(channel); });
}

} // namespace oskelund
