/*
 * Tests how the packager turns lexicons, recordings and scores into indexed clips. The Clips tests
 * write small source files into a Workshop, then make the package and read it back, or look at the
 * complaint that making it gives. The tests of mastering and scores call those functions directly
 * on values in memory.
 */
#include "Workshop.h"

#include "Files.h"
#include "sound/Mastering.h"
#include "sound/Ogg.h"
#include "sound/Score.h"
#include "storage/ClipIndex.h"
#include "testing/Printing.h"

#include <gmock/gmock.h>

namespace oskelund::packager {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

TEST(Clips, AreMadeFromTheLexiconAndIndexed)
{
    const Workshop workshop;
    // The text before the bar is the wording that the index must report, and the section name
    // becomes the clip's folder.
    workshop.write("lexicon/PT/a.txt", "# Words\ndog = cão\ncat = gato\npause = <silence 300>\n"
                                       "[game_instr]\ncat = Encontre o gato. | Encontre u gato.\n");
    workshop.write("lexicon/BR/a.txt", "dog = cachorro");
    workshop.make();

    const ClipIndex index(workshop.folders.package);
    // BR words only "dog" itself and must take the rest from PT, so its "cat" is "gato".
    const std::pair<QString, QString> wordings[] = {
        {"Audio/lang_game/PT/dog.ogg", "cão"},  {"Audio/lang_game/BR/dog.ogg", "cachorro"},
        {"Audio/lang_game/BR/cat.ogg", "gato"}, {"Audio/game_instr/BR/cat.ogg", "Encontre o gato."},
        {"Audio/lang_game/PT/pause.ogg", ""},
    };
    for (const auto& [file, wording] : wordings) {
        const Sound sound = readSound(workshop.packaged(file));
        EXPECT_EQ(index.find(file).value().wording, wording);
        EXPECT_EQ(index.find(file).value().length, sound.length());
        // Clips with words must be audible, and the pause, whose wording is empty, must not be.
        EXPECT_EQ(peak(sound) > 0.1, !wording.isEmpty());
    }
    EXPECT_EQ(index.find("Audio/lang_game/BR/pause.ogg").value().length, 300ms);
    // EN has no lexicon here and must not borrow from PT.
    EXPECT_FALSE(index.find("Audio/lang_game/EN/dog.ogg"));
}

TEST(Clips, ARecordingIsUsedAndMeasuredUnlessItIsCutShort)
{
    const Workshop workshop;
    const QString file = "Audio/lang_game/EN/dog.ogg";
    // 96000 samples at 48000 a second last 2 s, the length that the index must report.
    const QByteArray recording = encodeOgg({std::vector<float>(96000, 0.1f), 48000});
    workshop.write("lexicon/EN/a.txt", "dog = dog");
    workshop.write(file, recording);
    workshop.make();
    EXPECT_EQ(ClipIndex(workshop.folders.package).find(file).value().length, 2s);

    // Without its last ten bytes the file ends in the middle of an Ogg page.
    workshop.write(file, recording.chopped(10));
    EXPECT_THAT(workshop.fault(), HasSubstr("dog.ogg is not a whole"));
}

TEST(Clips, AFaultyLineFailsNamingFileAndLine)
{
    // Each text has its fault on the second line, after a blank or valid first one, so a wrong
    // line count shows up as well.
    const struct {
        const char* file;
        const char* text;
        const char* complaint; // about the second line
    } cases[] = {
        {"lexicon/EN/a.txt", "\ndog =", "empty wording"},
        {"lexicon/EN/a.txt", "\ndog = dog |", "empty wording"},
        {"lexicon/EN/a.txt", "\ndog", "expected"},
        {"lexicon/EN/a.txt", "dog = dog\ndog = hound", "already worded"},
        {"lexicon/EN/a.txt", "\n[words]", "no folder"},
        {"lexicon/EN/a.txt", "\npause = <silence long>", "expected"},
        {"lexicon/EN/a.txt", "\ndog = ...", "silent"},
        {"lexicon/DE/a.txt", "\ndog = ...", "silent"},
        {"lexicon/DE/a.txt", "\ncouch = die Couch", "another language"},
        {"lexicon/KR/a.txt", "\nshirt = T셔츠", "another language"},
        {"lexicon/RU/a.txt", "\nput = положи в", "spelled out"},
        {"lexicon/FR/a.txt", "\nthe = l'", "spelled out"},
        {"lexicon/PT/a.txt", "\nis = é", "spelled out"},
        {"lexicon/AR/a.txt", "\nthe = الـ", "spelled out"},
        {"sounds/a.score", "part piano 1\nC4 D4 E4 |", "4 beats"},
        {"sounds/a.score", "part piano 1\nH4", "not a note"},
        {"sounds/a.score", "\npart kazoo 1", "no instrument"},
        {"sounds/a.score", "\nC4", "\"part\""},
        {"sounds/a.score", "\ntempo 0", "above zero"},
    };
    for (const auto& [file, text, complaint] : cases) {
        const Workshop workshop;
        workshop.write(file, text);
        // The complaint must begin its position with the file and ":2: ", and also name the kind
        // of fault.
        EXPECT_THAT(workshop.fault(),
                    testing::AllOf(HasSubstr(file + std::string(":2: ")), HasSubstr(complaint)))
            << text;
    }
}

// The counterpart to the "spelled out" cases above: "в" passes with a word after it or with a
// pronunciation after the bar, and "и" passes alone.
TEST(Clips, ShortWordsThatAreReadRightlyPass)
{
    const Workshop workshop;
    workshop.write("lexicon/RU/a.txt", "a = в парк\nb = и\nc = в | [[v]]");
    workshop.write("lexicon/FR/a.txt", "a = l'oie\nb = il y a\nc = à");
    EXPECT_EQ(workshop.fault(), "");
}

TEST(Mastering, TrimsTheQuietAndEvensTheLoudnessWhateverThePauses)
{
    // One level is far below the wanted loudness and one far above, so the gain has to work both
    // ways.
    for (const float level : {0.01f, 0.9f}) {
        Sound sound{std::vector<float>(3000), 1000};
        std::fill_n(sound.samples.begin() + 500, 200, level);
        std::fill_n(sound.samples.begin() + 1500, 200, -level);
        trim(sound, 70ms);
        setLoudness(sound, -20);
        // Sound runs from sample 500 to 1700, which is 1200 ms at 1000 samples a second; the 70 ms
        // of margin make 1270.
        EXPECT_EQ(sound.length(), 1270ms);
        EXPECT_EQ(sound.samples.front(), 0);
        // -20 dB is an amplitude of 0.1. If the long pause counted towards the loudness, the gain
        // would be too high and the peak above that.
        EXPECT_NEAR(peak(sound), 0.1, 0.003);
    }
}

TEST(Score, PartsStartTogetherAndNotesFollowEachOther)
{
    const Score score =
        parseScore("tempo 120\npart piano 1 0.5\nA4 - C#4+Bb3:3 |\npart flute 1\nC5>D5", "a.score");
    std::vector<std::array<double, 4>> notes;
    for (const Note& note : score.notes)
        notes.push_back({note.start, note.length, note.pitch, note.finalPitch});
    // At tempo 120 a beat lasts 0.5 s. The piano's default of half a beat gives A4 and the rest
    // 0.25 s each, so the chord starts at 0.5 and its three beats last 1.5 s. The flute starts at
    // 0 again, and its glide runs from pitch 72 to 74.
    EXPECT_EQ(notes,
              (decltype(notes){{0, 0.25, 69, 69}, {0.5, 1.5, 61, 61}, {0.5, 1.5, 58, 58}, {0, 0.5, 72, 74}}));
}

} // namespace
} // namespace oskelund::packager
