#include "platform/Screen.h"

#include "language/Translator.h"
#include "platform/Deployment.h"
#include "platform/Device.h"
#include "platform/Navigator.h"
#include "progress/Student.h"
#include "support/Log.h"

#include <QFile>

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

Student Screen::student() const
{
    return Student::current(m_services.preferences);
}

QString Screen::translate(const QString& english) const
{
    return m_services.translator.translate(english);
}

QString Screen::longText(const QString& name) const
{
    for (const QString& folder : textFolders(m_services.translator.language())) {
        QFile file(m_services.packageDir + '/' + folder + name + ".txt");
        if (file.open(QIODevice::ReadOnly | QIODevice::Text))
            return QString::fromUtf8(file.readAll()).trimmed();
    }
    return {};
}

void Screen::openLink(const QString& key) const
{
    if (m_services.deployment.has(key) && !m_services.device.openLink(QUrl(m_services.deployment.value(key))))
        qCWarning(logApp) << "Cannot open the link" << key;
}

void Screen::setAlarm()
{
    if (const auto delay = m_timers.nextDue())
        m_alarm.start(*delay);
}

} // namespace oskelund
