#include "platform/audio/Sound.h"

#include "support/Error.h"
#include "support/Log.h"

#include <QFile>

#include <sndfile.h>

#include <numeric>

namespace oskelund {
namespace {

constexpr double vorbisQuality = 0.3;
constexpr sf_count_t framesPerBlock = 8192;

using SoundFile = std::unique_ptr<SNDFILE, int (*)(SNDFILE*)>;

SoundFile open(const QString& path, int mode, SF_INFO& info)
{
    return {sf_open(QFile::encodeName(path).constData(), mode, &info), sf_close};
}

Duration lengthOf(qint64 frames, int rate)
{
    return Duration(frames * 1000 / rate);
}

// Catmull-Rom, between b and c.
float interpolate(float a, float b, float c, float d, float t)
{
    return b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

} // namespace

Duration Sound::length() const
{
    return lengthOf(std::ssize(samples), rate);
}

Sound Sound::resampled(int newRate) const
{
    if (newRate == rate)
        return *this;
    const auto at = [this](qint64 i) { return samples[std::clamp<qint64>(i, 0, std::ssize(samples) - 1)]; };
    const double step = double(rate) / newRate;
    Sound result{std::vector<float>(samples.size() * newRate / rate), newRate};
    for (std::size_t n = 0; n < result.samples.size(); ++n) {
        const double position = double(n) * step;
        const auto i = qint64(position);
        result.samples[n] = interpolate(at(i - 1), at(i), at(i + 1), at(i + 2), float(position - double(i)));
    }
    return result;
}

Sound readSound(const QString& path)
{
    SF_INFO info{};
    const SoundFile file = open(path, SFM_READ, info);
    if (!file)
        throw Error("cannot read the sound " + path);

    Sound sound{.rate = info.samplerate};
    std::vector<float> block(framesPerBlock * info.channels);
    while (const sf_count_t frames = sf_readf_float(file.get(), block.data(), framesPerBlock)) {
        for (auto frame = block.begin(); frame < block.begin() + frames * info.channels;
             frame += info.channels)
            sound.samples.push_back(std::accumulate(frame, frame + info.channels, 0.f) /
                                    float(info.channels));
    }
    return sound;
}

void writeSound(const QString& path, const Sound& sound)
{
    const bool vorbis = path.endsWith(".ogg");
    SF_INFO info{.samplerate = sound.rate,
                 .channels = 1,
                 .format = vorbis ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    const SoundFile file = open(path, SFM_WRITE, info);
    if (!file)
        throw Error("cannot write the sound " + path);
    sf_command(file.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
    if (double quality = vorbisQuality; vorbis)
        sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

    // The Vorbis encoder puts what it is given on the stack, so it is given little at a time.
    for (sf_count_t done = 0; done < std::ssize(sound.samples); done += framesPerBlock) {
        const sf_count_t frames = std::min<sf_count_t>(framesPerBlock, std::ssize(sound.samples) - done);
        if (sf_writef_float(file.get(), sound.samples.data() + done, frames) != frames)
            throw Error("cannot write the sound " + path);
    }
}

std::optional<Duration> soundLength(const QString& path)
{
    SF_INFO info{};
    if (!open(path, SFM_READ, info) || info.frames == SF_COUNT_MAX)
        return std::nullopt;
    return lengthOf(info.frames, info.samplerate);
}

Sound joinClips(const QString& folder, const QStringList& files)
{
    Sound joined;
    for (const QString& file : files) {
        try {
            const Sound clip = readSound(folder + '/' + file).resampled(joined.rate);
            joined.samples.insert(joined.samples.end(), clip.samples.begin(), clip.samples.end());
        } catch (const Error& error) {
            qCWarning(logApp).noquote() << error.message();
        }
    }
    return joined;
}

} // namespace oskelund
