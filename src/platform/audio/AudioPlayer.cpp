/*
 * Turns requests for sound files into work passed along two threads: the caller's thread only
 * posts a job, the decoding thread reads and joins the files, and the audio thread gives the
 * finished sound to the output. Stops take the same two steps, so requests reach the output in the
 * order they were made. Lengths are answered at once on the caller's thread, from an index that is
 * loaded in the background.
 */
#include "platform/audio/AudioPlayer.h"

#include "platform/audio/AudioOutput.h"
#include "storage/Files.h"
#include "support/Error.h"
#include "support/Log.h"

namespace oskelund {
namespace {

// Whatever a file holds, it must not end the app: at worst one sound is missing.
template <typename Task>
void guarded(const Task& task)
{
    try {
        task();
    } catch (const std::exception& failure) {
        qCWarning(logApp).noquote() << "A sound is not played:" << failure.what();
    }
}

// A package without an index is one made for a test: each length then comes from the file.
ClipIndex readIndex(const QString& packageDir)
{
    try {
        return ClipIndex(packageDir);
    } catch (const Error&) {
        return {};
    }
}

} // namespace

AudioPlayer::AudioPlayer(QString packageDir, QObject* parent)
    : QObject(parent), m_packageDir(std::move(packageDir)),
      m_index(std::async(std::launch::async, readIndex, m_packageDir).share()), m_decoder(new QObject),
      m_output(new AudioOutput)
{
    m_output->moveToThread(&m_thread);
    // The output has no parent, since Qt moves only parentless objects to another thread. It is
    // deleted as its thread finishes, so it is gone once the destructor's wait returns. The
    // decoder is handled likewise.
    connect(&m_thread, &QThread::finished, m_output, &QObject::deleteLater);
    connect(m_output, &AudioOutput::noDevice, this, &AudioPlayer::cannotSpeak, Qt::SingleShotConnection);
    m_thread.setObjectName("audio");
    m_thread.start();
    m_decoder->moveToThread(&m_decoding);
    connect(&m_decoding, &QThread::finished, m_decoder, &QObject::deleteLater);
    m_decoding.setObjectName("decoding");
    m_decoding.start();
}

AudioPlayer::~AudioPlayer()
{
    // The decoder first, since it hands its sounds to the output.
    m_decoding.quit();
    m_decoding.wait();
    m_thread.quit();
    m_thread.wait();
}

// Returns the summed length without waiting for the decoding. A file whose length is unknown
// counts as zero: 1.2 s, unknown and 0.8 s give 2.0 s.
Duration AudioPlayer::speak(const QStringList& files)
{
    play(Mixer::Channel::Speech, [folder = m_packageDir, files] { return joinClips(folder, files); });
    Duration total{};
    for (const QString& file : files)
        total += length(file).value_or(Duration{});
    return total;
}

void AudioPlayer::stopSpeech()
{
    stop(Mixer::Channel::Speech);
}

void AudioPlayer::playEffect(const QString& file)
{
    play(Mixer::Channel::Effects, [folder = m_packageDir, file] { return joinClips(folder, {file}); });
}

void AudioPlayer::playAlteredEffect(const QString& file, double volume, double pitch)
{
    // The job holds copies and not the player itself, as it runs later on the decoding thread.
    play(Mixer::Channel::Effects, [folder = m_packageDir, file, volume, pitch] {
        Sound sound = joinClips(folder, {file}).pitched(pitch);
        for (float& sample : sound.samples)
            sample *= float(volume);
        return sound;
    });
}

void AudioPlayer::playMusic(const QString& file)
{
    play(Mixer::Channel::Music, [folder = m_packageDir, file] { return joinClips(folder, {file}); });
}

void AudioPlayer::stopMusic()
{
    stop(Mixer::Channel::Music);
}

std::optional<Duration> AudioPlayer::length(const QString& file)
{
    if (!staysInside(file))
        return std::nullopt;
    // The first call may wait here until the index has been read; later ones find it ready.
    if (const auto entry = m_index.get().find(file))
        return entry->length;
    return soundLength(m_packageDir + '/' + file);
}

void AudioPlayer::play(Mixer::Channel channel, std::function<Sound()> decode)
{
    // Each step has its own guard, because the inner call runs later on the audio thread, where
    // the outer guard no longer catches anything. If decoding throws, nothing is posted to the
    // output.
    QMetaObject::invokeMethod(m_decoder, [output = m_output, channel, decode = std::move(decode)] {
        guarded([&] {
            QMetaObject::invokeMethod(output, [output, channel, sound = decode()]() mutable {
                guarded([&] { output->play(channel, std::move(sound)); });
            });
        });
    });
}

void AudioPlayer::stop(Mixer::Channel channel)
{
    QMetaObject::invokeMethod(m_decoder, [output = m_output, channel] {
        QMetaObject::invokeMethod(output, [output, channel] { output->stop(channel); });
    });
}

} // namespace oskelund
