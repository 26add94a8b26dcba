#pragma once

#include "progress/RestoreOutcome.h"
#include "storage/Preferences.h"
#include "support/Timers.h"

namespace oskelund {

// The watch on a restore under way, for a screen to word its outcome. A restore reports through
// "CloudRestoreMessage"; the watch reads it once a second from two seconds after the request, and gives up
// after 300 reads that find nothing. A request that failed says so at the next read. It removes what it read,
// and the damaged key with it.
class RestoreWatch {
public:
    using Report = std::function<void(const RestoreOutcome& outcome)>;

    static constexpr Duration firstRead{2'000};
    static constexpr Duration interval{1'000};
    static constexpr int emptyReads = 300;
    // When the watch gives up: an answer that comes later is no longer awaited.
    static constexpr Duration limit = firstRead + emptyReads * interval;

    // `abandon` has whatever answers the restore ignored. It is called when the watch gives up, and when it
    // ends while it watches.
    RestoreWatch(Timers& timers, Preferences& preferences, std::function<void()> abandon, Report report);
    ~RestoreWatch();
    RestoreWatch(const RestoreWatch&) = delete;
    RestoreWatch& operator=(const RestoreWatch&) = delete;

    // For a restore just requested; a watch under way starts afresh.
    void start();
    bool watching() const { return m_read != 0; }

private:
    void read();

    Timers& m_timers;
    Preferences& m_preferences;
    std::function<void()> m_abandon;
    Report m_report;
    int m_emptyReads = 0;
    Timers::Id m_read = 0;
};

} // namespace oskelund
