#pragma once

#include "support/Timers.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace oskelund {

// A line of text that shows for a while and fades during its last second.
class ShortMessage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen owns its short message")
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool fading READ fading NOTIFY changed)

public:
    explicit ShortMessage(Timers& timers) : m_timers(timers) {}

    // Replaces the message that is showing. `text` is translated already.
    void show(const QString& text, Duration duration);
    Q_INVOKABLE void close();

    QString text() const { return m_text; }
    bool fading() const { return m_fading; }

signals:
    void changed();

private:
    void fade();

    Timers& m_timers;
    Timers::Id m_timer = 0;
    QString m_text;
    bool m_fading = false;
};

} // namespace oskelund
