#pragma once

#include "progress/UploadOutcome.h"

#include <QString>

#include <functional>

namespace oskelund {

// What the parents' area asks of the cloud, where the deployment has one. Outcomes arrive through the
// listener while one is set; a restore's outcome also arrives in "CloudRestoreMessage".
class CloudRequests {
public:
    using Report = std::function<void(const UploadOutcome& outcome)>;
    // Whether to replace a backup that this installation did not write.
    using Question = std::function<void()>;

    virtual ~CloudRequests() = default;

    virtual void setListener(Report report, Question ask) = 0;
    // One upload a tap, the backup last; offline, nothing but a notice.
    virtual void upload(bool online) = 0;
    // The answer yes to the listener's question.
    virtual void replaceConfirmed() = 0;
    virtual void restore(const QString& email) = 0;
    virtual void abandonRestore() = 0;
};

} // namespace oskelund
