#pragma once

#include <QString>

// What came of a restore under way, for the screen that shows it to word. The restore's watch reports it; it
// never says how.
namespace oskelund {

struct RestoreOutcome {
    enum Kind {
        NotFound,    // the cloud holds no backup under the address
        Found,       // a backup was found, and its copy stopped before its end
        Finished,    // every value of the backup is stored
        Damaged,     // nothing was stored, because of the value of `damaged`
        Unreachable, // the request failed, or no answer came in time
        Unknown,     // a message that no restore writes
    };

    Kind kind;
    QString damaged; // the key that stopped the restore

    bool operator==(const RestoreOutcome&) const = default;
};

} // namespace oskelund
