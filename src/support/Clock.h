#pragma once

#include <QDateTime>

#include <chrono>

namespace oskelund {

using Duration = std::chrono::milliseconds;

// The one source of time. It is handed to whoever needs it, so that a test plays a month in a second.
class Clock {
public:
    virtual ~Clock() = default;

    // The local date and time, which the user may set to anything at any moment.
    virtual QDateTime now() const = 0;
    // Time since the app started, which never goes backwards. Use it to measure.
    virtual Duration uptime() const = 0;

    QDate today() const { return now().date(); }
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    Duration uptime() const override
    {
        return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now() - m_start);
    }

private:
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

// Moves only when told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(QDateTime start = QDateTime({2026, 3, 7}, {9, 30})) : m_now(std::move(start)) {}

    QDateTime now() const override { return m_now; }
    Duration uptime() const override { return m_uptime; }

    void set(const QDateTime& now) { m_now = now; }
    void advance(Duration step)
    {
        m_now = m_now.addMSecs(step.count());
        m_uptime += step;
    }

private:
    QDateTime m_now;
    Duration m_uptime{};
};

} // namespace oskelund
