/*
 * Checks sound on its way from WAV files to mixed output: clips are read, joined and brought to
 * the playback rate, channels are added up, and a player has to manage without a device. Most
 * tests use constant levels, so a sum, a gap or a click shows directly in the samples. The
 * fixture's two short clips serve the tests of files and of the player alike, while the conversion
 * is judged by measuring a tone against its mirror images.
 */
#include "platform/audio/AudioPlayer.h"

#include "support/Error.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <complex>
#include <numbers>

namespace oskelund {
namespace {

using namespace std::chrono_literals;
using enum Mixer::Channel;
using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;

Sound steady(float level, std::size_t samples, int rate = playbackRate)
{
    return {std::vector<float>(samples, level), rate};
}

std::vector<float> next(Mixer& mixer, std::size_t samples)
{
    // Filled with 9, far beyond full scale, so a sample that the mixer leaves unwritten is
    // noticed.
    std::vector<float> out(samples, 9);
    mixer.mix(out);
    return out;
}

TEST(Mixer, AddsWhatPlaysAndNeverExceedsFullScale)
{
    Mixer mixer;
    mixer.play(Speech, steady(0.5, 4));
    mixer.play(Music, steady(0.25, 3));
    EXPECT_THAT(next(mixer, 1), ElementsAre(0.75));
    // Speech has three samples left and music two. With both effects the next sums are 0.5 + 0.25
    // + 0.125 + 0.5 = 1.375, held at 1, then 0.875, then speech alone at 0.5, then silence. The
    // second effect joins the first and does not replace it.
    mixer.play(Effects, steady(0.125, 2));
    mixer.play(Effects, steady(0.5, 1));
    EXPECT_THAT(next(mixer, 4), ElementsAre(1, 0.875, 0.5, 0));
}

TEST(Mixer, NewSpeechAndStoppingEndOnlyThatChannelAndWithoutAClick)
{
    Mixer mixer;
    mixer.play(Music, steady(0.125, playbackRate));
    mixer.play(Speech, steady(0.5, playbackRate));
    mixer.play(Speech, steady(0.25, playbackRate));
    // Passes over the change from old speech to new. After it just the new one counts: 0.125 +
    // 0.25 = 0.375.
    next(mixer, 500);
    EXPECT_THAT(next(mixer, 10), Each(0.375));

    mixer.stop(Speech);
    const std::vector<float> ending = next(mixer, 500);
    EXPECT_EQ(ending.front(), 0.375);
    EXPECT_EQ(ending.back(), 0.125);
    // Looks for a fall of more than 0.01 between neighbours. Cutting speech off would drop 0.25 at
    // once, so the fade needs some 25 steps or more, and must be over within these 500 samples.
    EXPECT_EQ(std::ranges::adjacent_find(ending, [](float a, float b) { return a - b > 0.01; }),
              ending.end());
}

class Clips : public testing::Test {
protected:
    Clips()
    {
        // 1600 samples at 16000 Hz last 100 ms and 4410 at 22050 Hz last 200 ms; the lengths
        // expected further down rest on this.
        writeSound(m_folder.filePath("one.wav"), steady(0.25, 1600, 16000));
        writeSound(m_folder.filePath("two.wav"), steady(-0.5, 4410, 22050));
    }

    // A WAV header that promises what it likes, and a little of silence.
    void writeWav(const QString& name, quint32 rate, quint16 channels)
    {
        const quint32 dataBytes = 64;
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        out.writeRawData("RIFF", 4);
        // The 36 bytes between this field and the samples: 4 for "WAVE", 24 for the format chunk
        // and 8 for the head of the data chunk.
        out << quint32(36 + dataBytes);
        out.writeRawData("WAVEfmt ", 8);
        out << quint32(16) << quint16(1) << channels << rate << quint32(rate * channels * 2)
            << quint16(channels * 2) << quint16(16);
        out.writeRawData("data", 4);
        out << dataBytes;
        bytes.append(QByteArray(dataBytes, '\0'));
        QFile file(m_folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir m_folder;
};

TEST_F(Clips, JoinInOrderWithoutAGapWhateverTheirRatesAndSkipAMissingOne)
{
    const std::vector<float> joined =
        joinClips(m_folder.path(), {"one.wav", "missing.wav", "two.wav"}).samples;
    // 100 ms and 200 ms at 44100 Hz; the missing clip adds no silence. The checks below skip 100
    // samples on either side of the seam at 4410.
    ASSERT_EQ(joined.size(), 4410 + 8820);
    // Each clip's edges ring a little in the converter; ours fade in and out, so nothing is heard of it.
    EXPECT_THAT(std::vector(joined.begin() + 100, joined.begin() + 4310), Each(FloatNear(0.25, 0.001)));
    EXPECT_THAT(std::vector(joined.begin() + 4510, joined.end() - 100), Each(FloatNear(-0.5, 0.001)));
}

TEST_F(Clips, AFileThatNoClipCouldBeIsRefusedAndLeftOut)
{
    const struct {
        const char* name;
        quint32 rate;
        quint16 channels;
    } cases[] = {
        {"1 Hz", 1, 1},
        {"a million Hz", 1'000'000, 1},
        {"no channels", 16000, 0},
        {"a thousand channels", 16000, 1000},
    };
    for (const auto& wav : cases) {
        SCOPED_TRACE(wav.name);
        writeWav("odd.wav", wav.rate, wav.channels);
        // Reading throws, while asking for the length and joining carry on without the file: the
        // 4410 samples are those of "one.wav" alone.
        EXPECT_THROW(readSound(m_folder.filePath("odd.wav")), Error);
        EXPECT_EQ(soundLength(m_folder.filePath("odd.wav")), std::nullopt);
        EXPECT_EQ(joinClips(m_folder.path(), {"odd.wav", "one.wav"}).samples.size(), 4410);
    }
}

TEST_F(Clips, NoneIsReadFromOutsideThePackage)
{
    const QString package = m_folder.filePath("package");
    ASSERT_TRUE(QDir().mkpath(package));
    // Both clips do exist in the folder above the package, so following "../one.wav" would yield
    // samples.
    for (const QString& file :
         QStringList{"../one.wav", "images/../../two.wav", m_folder.filePath("one.wav")}) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_TRUE(joinClips(package, {file}).samples.empty());
    }
}

// The strongest mirror image of a tone, in decibels under the tone, after conversion to the playback rate.
double imageRejection(int rate, double frequency)
{
    Sound tone{std::vector<float>(rate), rate};
    for (std::size_t i = 0; i < tone.samples.size(); ++i)
        tone.samples[i] = float(0.5 * std::sin(2 * std::numbers::pi * frequency * double(i) / rate));
    const Sound played = tone.resampled(playbackRate);
    // The level at one frequency, over the steady middle, through a Hann window against leakage.
    const auto level = [&](double at) {
        std::complex<double> sum;
        // Leaves out the first and last tenth of the second, where the clip's edges would blur the
        // measurement.
        const std::size_t begin = playbackRate / 10, count = playbackRate * 8 / 10;
        for (std::size_t i = 0; i < count; ++i) {
            const double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(count));
            sum += window * played.samples[begin + i] *
                   std::polar(1.0, -2 * std::numbers::pi * at * double(i) / playbackRate);
        }
        return std::abs(sum);
    };
    double strongest = 0;
    // A tone of 1000 Hz at a rate of 16000 has its nearest images at 15000 and 17000 Hz.
    for (const double image : {rate - frequency, rate + frequency})
        strongest = std::max(strongest, level(image));
    return 20 * std::log10(level(frequency) / strongest);
}

TEST(Conversion, LeavesEveryMirrorImageOfASweepFarUnderTheTone)
{
    for (const int rate : {16000, 22050}) {
        // Stops short of half the rate, where the tone and its lower image would meet.
        for (double frequency = 100; frequency < 0.45 * rate; frequency += 700) {
            const double rejection = imageRejection(rate, frequency);
            // 80 decibels put the image at a ten-thousandth of the tone's level or less.
            EXPECT_GE(rejection, 80) << frequency << " Hz at " << rate << " Hz";
        }
    }
}

TEST(Conversion, ChangesPitchAtTheSameRate)
{
    const Sound higher = steady(0.5, 44100).pitched(2);
    EXPECT_EQ(higher.rate, playbackRate);
    EXPECT_EQ(higher.samples.size(), 22050);
    // Taken literally, this pitch would ask for some 44 million million samples; the result is
    // held to four times the length.
    EXPECT_EQ(steady(0.5, 44100).pitched(1e-9).samples.size(), 44100 * 4) << "a pitch beyond reason";
}

TEST_F(Clips, WithoutADeviceThePlayerGivesLengthsAndComplainsOnce)
{
    // Names a sound server that is not there, and is set before the player is made.
    qputenv("PULSE_SERVER", "unix:/nonexistent");
    // QCoreApplication keeps a reference to the count, so it needs a variable that lives as long.
    int argumentCount = 0;
    const QCoreApplication application(argumentCount, nullptr);
    AudioPlayer player(m_folder.path());
    QSignalSpy complaints(&player, &AudioPlayer::cannotSpeak);

    EXPECT_EQ(player.length("two.wav"), 200ms);
    EXPECT_EQ(player.length("missing.wav"), std::nullopt);
    EXPECT_FALSE(complaints.wait(50)) << "the device was opened before it was needed";

    // The lengths add up, 100 ms and 200 ms, although nothing can be heard.
    EXPECT_EQ(player.speak({"one.wav", "two.wav"}), 300ms);
    player.playEffect("one.wav");
    ASSERT_TRUE(complaints.wait());
    player.speak({"one.wav"});
    // Gives a second complaint time to arrive. Three sounds were asked for, and the count must
    // still be one.
    complaints.wait(200);
    EXPECT_EQ(complaints.size(), 1);
}

} // namespace
} // namespace oskelund
