/*
 * Shows a text, lets it fade for its last second and clears it, with one timer id for both stages.
 */
#include "ui/ShortMessage.h"

namespace oskelund {
namespace {

constexpr Duration fadeTime{1000};

} // namespace

void ShortMessage::show(const QString& text, Duration duration)
{
    m_text = text;
    m_fading = false;
    // A message of 10 seconds starts to fade after 9.
    m_timers.restart(m_timer, duration - fadeTime, [this] { fade(); });
    emit changed();
}

void ShortMessage::fade()
{
    m_fading = true;
    m_timer = m_timers.after(fadeTime, [this] { close(); });
    emit changed();
}

void ShortMessage::close()
{
    m_timers.cancel(m_timer);
    m_text.clear();
    m_fading = false;
    emit changed();
}

} // namespace oskelund
