/*
 * Turns the outcomes of uploads, restores and video list loads into a Notice, its text and the
 * seconds it shows, or words a question or a heading. An upload outcome passes through two layers:
 * outcomeNotice words its kind, then uploadNotice adds what a file that could not be written means
 * for the lines in it. The switches have no default label, so a kind without words of its own ends
 * in an empty Notice. Nothing here keeps state.
 */
#include "ui/CloudWords.h"

#include "language/Translator.h"

namespace oskelund {
namespace {

// Long enough to read twice.
constexpr int reportSeconds = 10;
// While something is under way, or must be done before anything can be.
constexpr int waitSeconds = 20;

// Lines that reached the cloud but could not leave the device's file.
QString keptNote(const UploadOutcome& outcome, const Translator& translator)
{
    // The text ends in a colon, so the file's name has to follow. It serves both as the whole of a
    // notice, for PuzzlesKept, and as an addition to the count, for PuzzlesSent.
    return translator.translate("The uploaded puzzles stay on this device, and are not uploaded again, until "
                                "this file can be written:") +
           ' ' + outcome.notWritten;
}

Notice outcomeNotice(const UploadOutcome& outcome, const Translator& translator)
{
    // Each step uploads one kind of data; the next tap uploads the next.
    const auto sent = [&](const QString& sentence) {
        // `sentence` must bring its own trailing space, since the invitation is joined straight
        // on.
        return Notice{sentence + translator.translate(
                                     "Please tap the 'Upload Data and Evaluations' button again to upload "
                                     "other data."),
                      reportSeconds};
    };
    switch (outcome.kind) {
    case UploadOutcome::NotCollecting:
        return {translator.translate("No data is collected in this application"), reportSeconds};
    case UploadOutcome::Offline: return offlineNotice(translator);
    case UploadOutcome::StillUploading:
        return {translator.translate(
                    "I am still uploading data. Please wait 5 seconds and tap the 'Upload Data and "
                    "Evaluations' button again"),
                reportSeconds};
    // Gets 20 seconds rather than 10, because it covers the time until the upload's own report
    // follows.
    case UploadOutcome::Uploading:
        return {translator.translate("I am uploading data into the cloud..."), waitSeconds};
    case UploadOutcome::NoEmail:
        return {translator.translate(
                    "The backup was not uploaded, because no email is registered on this device."),
                reportSeconds};
    case UploadOutcome::TooLarge:
        return {
            translator.translate("The backup was not uploaded, because it is larger than the cloud accepts."),
            reportSeconds};
    case UploadOutcome::Failed:
        // A misspelt key, which English words rightly in its own file.
        return {translator.translate(
                    "Upload failed. Please check you connection to internet and tap the 'Upload Data and "
                    "Evaluations' button again."),
                reportSeconds};
    // Does not go through sent(): this is the last step, so there is nothing left to tap the
    // button again for.
    case UploadOutcome::BackupSaved:
        return {translator.translate(
                    "I have uploaded account information. All data have been uploaded. Thank you!"),
                reportSeconds};
    case UploadOutcome::PuzzlesSent:
        return sent(translator.translate("I have uploaded %n puzzle.", "I have uploaded %n puzzles.",
                                         outcome.puzzles) +
                    ' ');
    case UploadOutcome::PuzzlesKept: return {keptNote(outcome, translator), reportSeconds};
    // Unlike PuzzlesKept, nothing has reached the cloud here, so the words must not claim an
    // upload.
    case UploadOutcome::PuzzlesNotSent:
        return {translator.translate("No puzzles were uploaded, because this file could not be written:") +
                    ' ' + outcome.notWritten,
                reportSeconds};
    case UploadOutcome::DeviceSent:
        return sent(translator.translate("I have uploaded registration info.") + ' ');
    case UploadOutcome::EvaluationSent:
        return sent(translator.translate("I have uploaded one evaluation.") + ' ');
    case UploadOutcome::PlayTimeSent:
        return sent(translator.translate("I have uploaded PlayTime info.") + ' ');
    }
    return {};
}

} // namespace

Notice uploadNotice(const UploadOutcome& outcome, const Translator& translator)
{
    Notice notice = outcomeNotice(outcome, translator);
    // Only PuzzlesSent needs the note added. PuzzlesKept consists of it and PuzzlesNotSent names
    // the same file, so without the test for the kind the name would appear twice.
    if (outcome.kind == UploadOutcome::PuzzlesSent && !outcome.notWritten.isEmpty())
        notice.text += ' ' + keptNote(outcome, translator);
    // Independent of the kind, so that it can follow a failure as well as a success.
    if (!outcome.notSetAside.isEmpty())
        notice.text +=
            ' ' +
            translator.translate("Some lines of the statistics file are not puzzle results and stay on "
                                 "this device, because this file could not be written:") +
            ' ' + outcome.notSetAside;
    return notice;
}

Notice restoreNotice(const RestoreOutcome& outcome, const Translator& translator)
{
    const auto say = [&](const QString& text) { return Notice{text, reportSeconds}; };
    switch (outcome.kind) {
    case RestoreOutcome::NotFound: return say(translator.translate("This email was not found"));
    case RestoreOutcome::Found:
        return say(translator.translate("Email found. I am fetching your data from the cloud."));
    case RestoreOutcome::Finished: return say(translator.translate("Restored Successfully!"));
    case RestoreOutcome::Damaged:
        return say(
            translator.translate("Nothing was restored, because this value of the backup is damaged:") + ' ' +
            outcome.damaged);
    // Three sentences with keys of their own, because the restore screen shows the first two as
    // its title and subtitle.
    case RestoreOutcome::Unreachable:
        return say(translator.translate("I was not able to reach the cloud.") + ' ' +
                   translator.translate("The server can be down.") + ' ' +
                   translator.translate("Please wait an hour and try again."));
    // Leaves the switch for the empty Notice: no text and zero seconds.
    case RestoreOutcome::Unknown: break;
    }
    return {};
}

Notice restoreRequestedNotice(const Translator& translator)
{
    return {translator.translate("I am connecting to the cloud...") + ' ' +
                translator.translate("Please be patient. This process can take a few minutes."),
            reportSeconds};
}

QString replaceQuestion(const Translator& translator)
{
    return translator.translate(
        "The cloud already holds a backup under this email, made on another device or "
        "before this app was installed again. Replace it with the data of this device?");
}

Notice videoListNotice(const VideoListOutcome& outcome)
{
    // Reads, for example, "Videos Count = 12", both while loading and at the end; a failure leaves
    // it out.
    const QString count = QString::number(outcome.videos);
    switch (outcome.kind) {
    case VideoListOutcome::Loading:
        return {"The videos are loading. Please wait. Videos Count = " + count, reportSeconds};
    case VideoListOutcome::Loaded:
        return {"All videos have been loaded!  Videos Count = " + count, reportSeconds};
    case VideoListOutcome::Failed:
        return {"The list of videos could not be loaded. The previous list is kept.", reportSeconds};
    }
    return {};
}

OfflineHeading offlineHeading(const Translator& translator)
{
    // Two keys, not offlineNotice's sentence cut in half, so a change of wording has to be made in
    // both.
    return {translator.translate("Your device is not connected to internet"),
            translator.translate("Please connect to internet")};
}

Notice offlineNotice(const Translator& translator)
{
    return {translator.translate("Your device is not connected to internet. Please connect to internet!!!"),
            waitSeconds};
}

} // namespace oskelund
