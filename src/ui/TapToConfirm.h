#pragma once

#include "support/Timers.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace oskelund {

// A step that a second tap must confirm within a while, so that a stray touch does nothing. A press that
// begins while it asks confirms when it is let go, however long it lasts, so that a slow hand still gets
// there.
class TapToConfirm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen owns its confirmations")
    Q_PROPERTY(bool asking READ asking NOTIFY changed)

public:
    TapToConfirm(Timers& timers, Duration window) : m_timeout(timers, [this] { cancel(); }), m_window(window)
    {
    }

    bool asking() const { return m_asking; }

    // A tap on what asks: true when it confirms. Otherwise it begins to ask.
    bool tap();

    // A press on what asks began (true) or ended (false). Its time may run out meanwhile: it then stops
    // asking just after the press ends, once the press has confirmed if it was a tap. A press that began
    // before it asked holds nothing.
    Q_INVOKABLE void hold(bool held);

    Q_INVOKABLE void cancel();

signals:
    void changed();

private:
    PressTimeout m_timeout;
    const Duration m_window;
    bool m_asking = false;
};

} // namespace oskelund
