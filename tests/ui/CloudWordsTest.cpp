/*
 * Checks the notices that outcomes of uploads, restores and the video list turn into, both their
 * wording and the seconds they carry. Each of the first three tests walks a table of outcomes and
 * compares whole strings, so a changed space or full stop shows up. The last test looks at
 * translations, where the form of the sentence depends on the count.
 */
#include "ui/CloudWords.h"
#include "language/Translator.h"

#include <gtest/gtest.h>

namespace oskelund::test {
namespace {

// The English of each outcome, which is the key of its translations but where English words it otherwise.
TEST(CloudWords, EveryUploadOutcomeHasItsSentenceAndTime)
{
    // Follows each partial upload, which sends one kind of data at a time and leaves the rest for
    // another tap.
    const QString tapAgain =
        "Please tap the 'Upload Data and Evaluations' button again to upload the rest of the data.";
    // The path follows these words after a space. It is added to the sentence of the outcome,
    // whether that tells of success or failure, as the last two cases show.
    const QString notSetAside =
        "Some lines of the statistics file are not puzzle results and stay on this device, because "
        "this file could not be written:";
    // An outcome holds its kind, then a count, then the path of the file that could not be
    // written. The cases that leave out the last two rely on their defaults, and so expect neither
    // a number nor a path. The counts 200 and 1 cover plural and singular.
    const std::tuple<UploadOutcome, QString, int> cases[] = {
        {{UploadOutcome::NotCollecting}, "No data is collected in this application", 10},
        {{UploadOutcome::Offline},
         "Your device is not connected to the internet. Please connect to the internet!",
         20},
        {{UploadOutcome::StillUploading},
         "I am still uploading data. Please wait 5 seconds and tap the 'Upload Data and Evaluations' button "
         "again",
         10},
        {{UploadOutcome::Uploading}, "I am uploading data into the cloud...", 20},
        {{UploadOutcome::NoEmail},
         "The backup was not uploaded, because no email is registered on this device.",
         10},
        {{UploadOutcome::TooLarge},
         "The backup was not uploaded, because it is larger than the cloud accepts.",
         10},
        {{UploadOutcome::Failed},
         "Upload failed. Please check your internet connection and tap the 'Upload Data and Evaluations' "
         "button again.",
         10},
        {{UploadOutcome::BackupSaved},
         "I have uploaded account information. All data have been uploaded. Thank you!",
         10},
        {{UploadOutcome::PuzzlesSent, 200}, "I have uploaded 200 puzzles. " + tapAgain, 10},
        {{UploadOutcome::PuzzlesSent, 1}, "I have uploaded 1 puzzle. " + tapAgain, 10},
        {{UploadOutcome::DeviceSent}, "I have uploaded registration info. " + tapAgain, 10},
        {{UploadOutcome::EvaluationSent}, "I have uploaded one evaluation. " + tapAgain, 10},
        {{UploadOutcome::PlayTimeSent}, "I have uploaded PlayTime info. " + tapAgain, 10},
        {{UploadOutcome::PuzzlesSent, 3, "/data/KIVOfull.csv.aside"},
         "I have uploaded 3 puzzles. " + tapAgain + ' ' + notSetAside + " /data/KIVOfull.csv.aside",
         10},
        {{UploadOutcome::Failed, 0, "/data/KIVOfull.csv.aside"},
         "Upload failed. Please check your internet connection and tap the 'Upload Data and Evaluations' "
         "button again. " +
             notSetAside + " /data/KIVOfull.csv.aside",
         10},
    };
    // A translator made without a language gives the English words.
    const Translator english;
    for (const auto& [outcome, text, seconds] : cases) {
        const Notice notice = uploadNotice(outcome, english);
        EXPECT_EQ(notice.text, text);
        // The text is printed with a mismatch because the seconds alone would not tell which case
        // it was.
        EXPECT_EQ(notice.seconds, seconds) << text.toStdString();
    }
}

TEST(CloudWords, EveryRestoreOutcomeOfTheParentsAreaHasItsSentence)
{
    // The second value, where given, names the damaged entry, and the notice must repeat it so
    // that the parent can report which one it was. An unknown outcome has nothing to say.
    const std::pair<RestoreOutcome, QString> cases[] = {
        {{RestoreOutcome::NotFound}, "This email was not found"},
        {{RestoreOutcome::Found}, "Email found. I am fetching your data from the cloud."},
        {{RestoreOutcome::Finished}, "Restored Successfully!"},
        {{RestoreOutcome::Damaged, "LevelInGame3016"},
         "Nothing was restored, because this value of the backup is damaged: LevelInGame3016"},
        {{RestoreOutcome::Unreachable},
         "I was not able to reach the cloud. The server can be down. Please wait an hour and try again."},
        {{RestoreOutcome::Unknown}, ""},
    };
    const Translator english;
    for (const auto& [outcome, text] : cases) {
        const Notice notice = restoreNotice(outcome, english);
        EXPECT_EQ(notice.text, text);
        // An empty text goes with zero seconds; the other restore notices carry 10.
        EXPECT_EQ(notice.seconds, text.isEmpty() ? 0 : 10) << text.toStdString();
    }
}

TEST(CloudWords, EveryVideoListOutcomeHasItsSentence)
{
    // The number is the count of videos. It is part of the sentence while loading and once loaded,
    // but a failure leaves it out even though 21 is given. The two spaces before the count of the
    // loaded list belong to the expected text.
    const std::pair<VideoListOutcome, QString> cases[] = {
        {{VideoListOutcome::Loading, 21}, "The videos are loading. Please wait. Videos Count = 21"},
        {{VideoListOutcome::Loaded, 25}, "All videos have been loaded!  Videos Count = 25"},
        {{VideoListOutcome::Failed, 21},
         "The list of videos could not be loaded. The previous list is kept."},
    };
    for (const auto& [outcome, text] : cases) {
        // Takes no translator, unlike the other two, so these sentences are the same in every
        // language.
        const Notice notice = videoListNotice(outcome);
        EXPECT_EQ(notice.text, text);
        EXPECT_EQ(notice.seconds, 10) << text.toStdString();
    }
}

// A count takes the form that its number asks for in the language.
TEST(CloudWords, TranslatesTheSentenceAroundACount)
{
    // Only the number and the absence of the English opening are checked, so the German wording
    // can be improved without touching this test. The spaces around the 3 make sure that it stands
    // as a number of its own.
    const Notice german = uploadNotice({UploadOutcome::PuzzlesSent, 3}, Translator(Language::DE));
    EXPECT_TRUE(german.text.contains(" 3 "));
    EXPECT_FALSE(german.text.contains("I have uploaded")) << german.text.toStdString();
    // The singular has a form of its own, so a count of 1 is checked against its exact opening.
    EXPECT_TRUE(uploadNotice({UploadOutcome::PuzzlesSent, 1}, Translator(Language::ES))
                    .text.startsWith("Se ha subido 1 rompecabezas."));
    // A missing German translation that fell back to English would make the two texts equal.
    EXPECT_NE(offlineNotice(Translator(Language::DE)).text, offlineNotice(Translator()).text);
}

} // namespace
} // namespace oskelund::test
