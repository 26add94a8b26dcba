#include "platform/audio/AudioPlayer.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gmock/gmock.h>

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
    next(mixer, 500);
    EXPECT_THAT(next(mixer, 10), Each(0.375));

    mixer.stop(Speech);
    const std::vector<float> ending = next(mixer, 500);
    EXPECT_EQ(ending.front(), 0.375);
    EXPECT_EQ(ending.back(), 0.125);
    EXPECT_EQ(std::ranges::adjacent_find(ending, [](float a, float b) { return a - b > 0.01; }),
              ending.end());
}

class Clips : public testing::Test {
protected:
    Clips()
    {
        writeSound(m_folder.filePath("one.wav"), steady(0.25, 1600, 16000));
        writeSound(m_folder.filePath("two.wav"), steady(-0.5, 4410, 22050));
    }

    QTemporaryDir m_folder;
};

TEST_F(Clips, JoinInOrderWithoutAGapWhateverTheirRatesAndSkipAMissingOne)
{
    const std::vector<float> joined =
        joinClips(m_folder.path(), {"one.wav", "missing.wav", "two.wav"}).samples;
    ASSERT_EQ(joined.size(), 4410 + 8820);
    EXPECT_THAT(std::vector(joined.begin(), joined.begin() + 4410), Each(FloatNear(0.25, 0.001)));
    EXPECT_THAT(std::vector(joined.begin() + 4410, joined.end()), Each(FloatNear(-0.5, 0.001)));
}

TEST_F(Clips, WithoutADeviceThePlayerGivesLengthsAndComplainsOnce)
{
    qputenv("PULSE_SERVER", "unix:/nonexistent");
    int argumentCount = 0;
    const QCoreApplication application(argumentCount, nullptr);
    AudioPlayer player(m_folder.path());
    QSignalSpy complaints(&player, &AudioPlayer::cannotSpeak);

    EXPECT_EQ(player.length("two.wav"), 200ms);
    EXPECT_EQ(player.length("missing.wav"), std::nullopt);
    EXPECT_FALSE(complaints.wait(50)) << "the device was opened before it was needed";

    EXPECT_EQ(player.speak({"one.wav", "two.wav"}), 300ms);
    player.playEffect("one.wav");
    ASSERT_TRUE(complaints.wait());
    player.speak({"one.wav"});
    complaints.wait(200);
    EXPECT_EQ(complaints.size(), 1);
}

} // namespace
} // namespace oskelund
