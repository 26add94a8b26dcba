/*
 * Sends short messages to the strip, or stores them for later. There is one held place and one
 * queued place, and a newer message overwrites the one in its place.
 */
#include "home/Messages.h"

#include "home/HomeKeys.h"
#include "storage/Preferences.h"

namespace oskelund {

Messages::Messages(Screen& screen, const Panel& panel)
    : m_preferences(screen.services().preferences), m_panel(panel), m_strip(screen.timers())
{
    QObject::connect(&m_strip, &ShortMessage::changed, &m_strip, [this, &screen] {
        // An empty text means that the strip has finished, which is the queued message's turn.
        if (m_strip.text().isEmpty())
            screen.attempt([this] { showQueued(); });
    });
}

void Messages::show(const QString& text, int seconds)
{
    if (text.isEmpty())
        return;
    if (!mustHold()) {
        m_strip.show(text, std::chrono::seconds(seconds));
        return;
    }
    m_preferences.transact([&] {
        m_preferences.set(keys::heldMessage, text);
        m_preferences.set(keys::heldSeconds, seconds);
    });
}

void Messages::showHeld()
{
    if (mustHold())
        return;
    const QString text = m_preferences.get(keys::heldMessage);
    // Emptied before showing, so the message appears once. If nothing was held, show() ignores the
    // empty text.
    m_preferences.set(keys::heldMessage, {});
    show(text, m_preferences.get(keys::heldSeconds));
}

void Messages::queue(const QString& text, int seconds)
{
    m_preferences.transact([&] {
        m_preferences.set(keys::secondMessage, text);
        m_preferences.set(keys::secondSeconds, seconds);
        m_preferences.set(keys::hasSecondMessage, true);
    });
}

bool Messages::mustHold() const
{
    return m_panel.isOpen() || !m_preferences.has(keys::homeTipsFinished);
}

void Messages::showQueued()
{
    if (!m_preferences.get(keys::hasSecondMessage))
        return;
    // The mark goes first, so the next emptying of the strip does not bring the message back. If
    // messages must be held just then, show() moves this one to the held place.
    m_preferences.remove(keys::hasSecondMessage);
    show(m_preferences.get(keys::secondMessage), m_preferences.get(keys::secondSeconds));
}

} // namespace oskelund
