#include "platform/Screen.h"

#include "language/Translator.h"
#include "platform/Navigator.h"
#include "support/Log.h"

namespace oskelund {

Screen::Screen(Services& services, const QString& view)
    : m_services(services), m_view("qrc:/qml/Oskelund/" + view + ".qml"),
      m_timers(services.clock, [this] { setAlarm(); })
{
    m_alarm.setSingleShot(true);
    m_alarm.setTimerType(Qt::PreciseTimer);
    connect(&m_alarm, &QTimer::timeout, this, &Screen::runDueTimers);
}

bool Screen::attempt(const std::function<void()>& action)
{
    try {
        action();
        return true;
    } catch (const std::exception& failure) {
        qCWarning(logApp) << failure.what();
        m_services.navigator.notify(translate("That did not work, and the last change was not saved.") +
                                    "\n\n" + failure.what());
        return false;
    }
}

void Screen::runDueTimers()
{
    attempt([this] { m_timers.runDue(); });
    setAlarm();
}

QString Screen::translate(const QString& english) const
{
    return m_services.translator.translate(english);
}

void Screen::setAlarm()
{
    if (const auto delay = m_timers.nextDue())
        m_alarm.start(*delay);
}

} // namespace oskelund
