/*
 * Does the work that screens have in common: timers, failure messages, texts and links. A one-shot
 * alarm wakes runDueTimers(), which runs what is due and sets the alarm for the next. Actions run
 * inside attempt(), which turns exceptions into messages; the handover remembers that a failed
 * write was told, so the silence carries over from one screen to another.
 */
#include "platform/Screen.h"

#include "language/Translator.h"
#include "platform/Deployment.h"
#include "platform/Device.h"
#include "platform/Handover.h"
#include "platform/Navigator.h"
#include "progress/Student.h"
#include "storage/PlayerHash.h"
#include "support/Error.h"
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
    } catch (const WriteFailure& failure) {
        qCWarning(logApp) << failure.what();
        // The added slash keeps a path in /data2 from matching the folder /data. With an empty
        // folder name the prefix would be a bare slash and match every absolute path, hence the
        // second test.
        if (failure.path().startsWith(m_services.dataDir + '/') && !m_services.dataDir.isEmpty())
            tellOfFailedWrite(failure.message());
        else
            notifyFailure(failure.message());
        return false;
    } catch (const std::exception& failure) {
        qCWarning(logApp) << failure.what();
        notifyFailure(QString::fromUtf8(failure.what()));
        return false;
    }
    // If the user was told at 12 writes, a count still at 12 keeps the silence, 13 with no store
    // failing ends it, and 13 with one still failing does not.
    std::optional<std::uint64_t>& toldAt = m_services.handover.failedWriteToldAt;
    if (const auto [written, failing] = writes(); toldAt && written != *toldAt && !failing)
        toldAt.reset();
    return true;
}

void Screen::tellOfFailedWrite(const QString& failure)
{
    std::optional<std::uint64_t>& toldAt = m_services.handover.failedWriteToldAt;
    if (toldAt)
        return;
    toldAt = writes().first;
    notifyFailure(failure);
}

void Screen::notifyFailure(const QString& failure)
{
    m_services.navigator.notify(translate("That did not work, and the last change was not saved.") + "\n\n" +
                                failure);
}

std::pair<std::uint64_t, bool> Screen::writes() const
{
    const WriteRecord& settings = m_services.preferences.writes();
    const WriteRecord& player = m_services.playerHash.writes();
    return {settings.succeeded + player.succeeded, settings.lastFailed || player.lastFailed};
}

void Screen::runDueTimers()
{
    attempt([this] { m_timers.runDue(); });
    // attempt() has caught whatever a timer threw, so the alarm is set again even after a failure.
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
    // The first folder whose file opens wins, even if that file is empty.
    for (const QString& folder : textFolders(m_services.translator.language())) {
        QFile file(m_services.packageDir + '/' + folder + name + ".txt");
        if (file.open(QIODevice::ReadOnly | QIODevice::Text))
            return QString::fromUtf8(file.readAll()).trimmed();
    }
    return {};
}

void Screen::openLink(const QString& key) const
{
    // A key without a value is passed over silently; a link that is refused or fails to open is
    // logged.
    if (m_services.deployment.has(key) && !m_services.device.openLink(QUrl(m_services.deployment.value(key))))
        qCWarning(logApp) << "Cannot open the link" << key;
}

void Screen::setAlarm()
{
    // Starting a running QTimer replaces its delay, so a newly added earlier timer takes over the
    // alarm.
    if (const auto delay = m_timers.nextDue())
        m_alarm.start(*delay);
}

} // namespace oskelund
