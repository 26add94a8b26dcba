#pragma once

#include "progress/RestoreOutcome.h"
#include "progress/UploadOutcome.h"
#include "progress/VideoListOutcome.h"

#include <QString>

namespace oskelund {

class Translator;

// A short message: its text, translated, and how long it shows.
struct Notice {
    QString text;
    int seconds = 0;
};

// The words of what the cloud and the web report, which every screen that shows them shares.
Notice uploadNotice(const UploadOutcome& outcome, const Translator& translator);
// Of the parents' area's restore; the restore screen words the same outcomes as its own heading. Nothing for
// an unknown outcome.
Notice restoreNotice(const RestoreOutcome& outcome, const Translator& translator);
// While the parents' area waits for the first answer.
Notice restoreRequestedNotice(const Translator& translator);
// Asked before a backup that this installation did not write is replaced.
QString replaceQuestion(const Translator& translator);
// The video list's messages, which have no translations: they show as they stand.
Notice videoListNotice(const VideoListOutcome& outcome);
// Shown instead of a request that needs the internet.
Notice offlineNotice(const Translator& translator);

// The same as a screen's heading, which goes on to name the button to tap again.
struct OfflineHeading {
    QString title;
    QString advice;
};
OfflineHeading offlineHeading(const Translator& translator);

} // namespace oskelund
