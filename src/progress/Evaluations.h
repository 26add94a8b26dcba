#pragma once

#include "progress/Keys.h"
#include "storage/Preferences.h"

#include <array>
#include <optional>

// The completed evaluations of a device and the queue of those still to be uploaded. The evaluation
// writes them; the cloud reads them, sends them and restores them.
namespace oskelund {

constexpr int checklistQuestions = 159;
// Beyond this the device stores no further evaluation.
constexpr int maxChecklists = 10000;

namespace keys {

// The time spent answering since the last submission; the other keys are in Keys.h.
inline const Key<int> answeringMilliseconds{"EvalTotDurationMilliSeconds"};

} // namespace keys

struct CompletedChecklist {
    int index = 0;
    QString scores; // a digit per question
    QString date;   // as stored, month/day/year
    int total = 0;
    std::array<int, 5> parts{};
    int student = 0;
    qint64 milliseconds = 0;
};

// Nothing if evaluation k was never completed. Numbers that cannot be read count as 0.
std::optional<CompletedChecklist> completedChecklist(const Preferences& preferences, int k);
// Ascending. Restored evaluations need not begin at 0 nor follow each other.
std::vector<int> completedChecklists(const Preferences& preferences);
// Above both the highest stored index and the last one completed, so that no restore is overwritten or
// sent twice. Nothing once maxChecklists are stored.
std::optional<int> nextChecklistIndex(const Preferences& preferences);

// The upload queue, newest first.
std::vector<int> checklistsToUpload(const Preferences& preferences);
void queueChecklistUpload(Preferences& preferences, int k);
// Once it has reached the cloud.
void markChecklistUploaded(Preferences& preferences, int k);

} // namespace oskelund
