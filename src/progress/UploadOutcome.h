#pragma once

// What came of an upload that the user started, for the screen that shows it to word. The cloud reports it;
// it never says how.

#include <QString>

namespace oskelund {

struct UploadOutcome {
    enum Kind {
        NotCollecting,  // this installation collects no data
        Offline,        // nothing was tried
        StillUploading, // another upload is under way: tap again soon
        Uploading,      // the first step has begun
        NoEmail,        // a backup needs the registration e-mail
        TooLarge,       // the backup is larger than the cloud takes
        Failed,
        BackupSaved,    // the last step: all data are in the cloud
        PuzzlesSent,    // `puzzles` lines of the statistics file; each "Sent" asks for another tap
        PuzzlesKept,    // nothing: lines sent before still wait to leave the statistics file
        PuzzlesNotSent, // nothing: what would be sent could not be noted down first
        DeviceSent,
        EvaluationSent,
        PlayTimeSent,
    };

    Kind kind;
    int puzzles = 0;
    // The file that the lines of the statistics file which are no puzzle lines could not be moved to; they
    // stay where they are, unsent. Empty when nothing failed.
    QString notSetAside;
    // The file that could not be written: for PuzzlesSent and PuzzlesKept, the sent lines stay in the
    // statistics file until it can, and are not sent again. Empty when nothing failed.
    QString notWritten;

    bool operator==(const UploadOutcome&) const = default;
};

} // namespace oskelund
