/*
 * Polls the stored restore message with a chain of one-shot timers: each read either arms the next
 * one or reports an outcome and ends the watch. The pending timer's id doubles as the state, since
 * 0 means that nothing is being watched.
 */
#include "progress/RestoreWatch.h"

#include "progress/Keys.h"

namespace oskelund {
namespace {

RestoreOutcome::Kind outcomeOf(const QString& message)
{
    using enum RestoreOutcome::Kind;
    if (message == restoreMessage::notFound)
        return NotFound;
    if (message == restoreMessage::found)
        return Found;
    if (message == restoreMessage::finished)
        return Finished;
    if (message == restoreMessage::damaged)
        return Damaged;
    if (message == restoreMessage::unreachable)
        return Unreachable;
    return Unknown;
}

} // namespace

RestoreWatch::RestoreWatch(Timers& timers, Preferences& preferences, std::function<void()> abandon,
                           Report report)
    : m_timers(timers), m_preferences(preferences), m_abandon(std::move(abandon)), m_report(std::move(report))
{
}

// A restore whose outcome nobody waits for any more must not change the data behind the user's back.
RestoreWatch::~RestoreWatch()
{
    if (watching()) {
        // The pending callback captures this object, so it must not outlive it.
        m_timers.cancel(m_read);
        m_abandon();
    }
}

void RestoreWatch::start()
{
    m_emptyReads = 0;
    m_timers.restart(m_read, firstRead, [this] { read(); });
}

void RestoreWatch::read()
{
    const std::optional<QString> message = m_preferences.find(keys::cloudRestoreMessage);
    // Empty reads 1 to 300 each arm another; the 301st, 302 seconds after the start, gives up.
    if (!message && m_emptyReads < emptyReads) {
        ++m_emptyReads;
        m_read = m_timers.after(interval, [this] { read(); });
        return;
    }
    // Cleared before the callbacks run, so that watching() is already false for them.
    m_read = 0;
    if (!message)
        m_abandon();
    m_report({message ? outcomeOf(*message) : RestoreOutcome::Unreachable,
              m_preferences.get(keys::cloudRestoreProblem)});
    // A message left in place would be taken by the next watch's first read as its own outcome.
    m_preferences.transact([this] {
        m_preferences.remove(keys::cloudRestoreMessage);
        m_preferences.remove(keys::cloudRestoreProblem);
    });
}

} // namespace oskelund
