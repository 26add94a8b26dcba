/*
 * Reads, writes and converts sounds through libsndfile and soxr, keeping each one in memory as a
 * single channel of floats with its rate. A file is opened, its header checked against the limits
 * below, and its blocks mixed down as they arrive. Changes of rate and of pitch share one
 * converter and differ only in the rates they claim. A bad file makes reading throw, while asking
 * for a length gives none and joining skips the clip.
 */
#include "platform/audio/Sound.h"

#include "storage/Files.h"
#include "support/Error.h"
#include "support/Log.h"

#include <QFile>

#include <sndfile.h>
#include <soxr.h>

#include <numeric>

namespace oskelund {
namespace {

constexpr double vorbisQuality = 0.3;
constexpr sf_count_t framesPerBlock = 8192;

// Well beyond every clip, effect and tune of ours. A file outside them is damaged or foreign, and would
// otherwise ask for gigabytes once converted (a rate of 1 Hz, say).
constexpr int lowestRate = 8000;
constexpr int highestRate = 192000;
constexpr int mostChannels = 8;
constexpr sf_count_t longestSeconds = 600;
// A pitch change of two octaves either way is already a different sound.
constexpr double mostPitch = 4;

using SoundFile = std::unique_ptr<SNDFILE, int (*)(SNDFILE*)>;

// A failed open gives a null pointer, for which the deleter is not called, so callers need only
// test the result. When reading, `info` must come in zeroed and is filled from the header; when
// writing, it states the format wanted.
SoundFile open(const QString& path, int mode, SF_INFO& info)
{
    return {sf_open(QFile::encodeName(path).constData(), mode, &info), sf_close};
}

// The length limit grows with the rate: at 44100 Hz it is 600 * 44100 = 26,460,000 frames. The
// product is taken in 64 bits.
bool isPlausible(const SF_INFO& info)
{
    return info.samplerate >= lowestRate && info.samplerate <= highestRate && info.channels >= 1 &&
           info.channels <= mostChannels && info.frames >= 0 &&
           info.frames <= longestSeconds * info.samplerate;
}

// The header of a sound that may be decoded, or none.
std::optional<SF_INFO> header(const QString& path)
{
    SF_INFO info{};
    // The file is a temporary and closes within this condition; only `info` is kept.
    if (!open(path, SFM_READ, info) || !isPlausible(info))
        return std::nullopt;
    return info;
}

// Whole milliseconds, rounded down: 1000 frames at 44100 Hz give 22. The rate must not be zero.
Duration lengthOf(qint64 frames, int rate)
{
    return Duration(frames * 1000 / rate);
}

// Rounds to the nearest frame by adding half the divisor first. 3 frames from 44100 to 22050 Hz
// are (66150 + 22050) / 44100 = 2, not the 1 that plain division would give.
qint64 framesAt(qint64 frames, int fromRate, int toRate)
{
    return (frames * toRate + fromRate / 2) / fromRate;
}

// The caller fixes the output length, and the result has exactly that many samples even if the
// converter delivers fewer.
std::vector<float> convert(const std::vector<float>& in, double fromRate, double toRate, qint64 frames)
{
    std::vector<float> out(frames);
    if (in.empty() || out.empty())
        return out;
    const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT32_I, SOXR_FLOAT32_I);
    const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, 0);
    std::size_t done = 0;
    // What the converter holds back at the very end is silence, which `out` already has.
    if (const soxr_error_t error = soxr_oneshot(fromRate, toRate, 1, in.data(), in.size(), nullptr,
                                                out.data(), out.size(), &done, &io, &quality, nullptr))
        throw Error(QStringLiteral("cannot convert a sound: %1").arg(error));
    return out;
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
    return {convert(samples, rate, newRate, framesAt(std::ssize(samples), rate, newRate)), newRate};
}

Sound Sound::pitched(double factor) const
{
    factor = std::clamp(factor, 1 / mostPitch, mostPitch);
    if (factor == 1)
        return *this;
    // Claims the samples were taken at `factor` times their rate and converts them back to the
    // real one. At factor 2, 44100 samples pass for 88200 Hz and become 22050, which play in half
    // the time and an octave higher.
    return {convert(samples, rate * factor, rate, qint64(double(samples.size()) / factor + 0.5)), rate};
}

Sound readSound(const QString& path)
{
    SF_INFO info{};
    const SoundFile file = open(path, SFM_READ, info);
    if (!file)
        throw Error("cannot read the sound " + path);
    if (!isPlausible(info))
        throw Error(QStringLiteral("the sound %1 is refused: %2 Hz, %3 channels, %4 frames")
                        .arg(path)
                        .arg(info.samplerate)
                        .arg(info.channels)
                        .arg(info.frames));

    Sound sound{.rate = info.samplerate};
    sound.samples.reserve(info.frames);
    std::vector<float> block(framesPerBlock * info.channels);
    // Counts are in frames, one sample for each channel, and zero ends the loop. A file that stops
    // before its header's count gives a shorter sound.
    while (const sf_count_t frames = sf_readf_float(file.get(), block.data(), framesPerBlock)) {
        // A header may understate what follows it.
        if (std::ssize(sound.samples) + frames > info.frames)
            throw Error("the sound " + path + " is longer than its header says");
        // Takes the mean of the channels, not their sum, so the mix stays within their range: 0.5
        // and -0.1 give 0.2.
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
    // Converted samples can overshoot 1 slightly, and without clipping they would wrap round to
    // the opposite sign as 16-bit integers.
    sf_command(file.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
    // The quality has to be set before the first samples are written.
    if (double quality = vorbisQuality; vorbis)
        sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

    // The Vorbis encoder puts what it is given on the stack, so it is given little at a time.
    for (sf_count_t done = 0; done < std::ssize(sound.samples); done += framesPerBlock) {
        // The last block takes what remains: 20000 samples go as 8192, 8192 and 3616. With one
        // channel, a frame is one sample, so `done` also serves as the offset into the data.
        const sf_count_t frames = std::min<sf_count_t>(framesPerBlock, std::ssize(sound.samples) - done);
        if (sf_writef_float(file.get(), sound.samples.data() + done, frames) != frames)
            throw Error("cannot write the sound " + path);
    }
}

std::optional<Duration> soundLength(const QString& path)
{
    const auto info = header(path);
    return info ? std::optional(lengthOf(info->frames, info->samplerate)) : std::nullopt;
}

Sound joinClips(const QString& folder, const QStringList& files)
{
    Sound joined;
    for (const QString& file : files) {
        try {
            // The clip is read and converted in full before anything is appended, so a failure
            // leaves no part of it in the result.
            const Sound clip = readSound(pathInside(folder, file)).resampled(joined.rate);
            joined.samples.insert(joined.samples.end(), clip.samples.begin(), clip.samples.end());
        } catch (const Error& error) {
            qCWarning(logApp).noquote() << error.message();
        }
    }
    return joined;
}

} // namespace oskelund
