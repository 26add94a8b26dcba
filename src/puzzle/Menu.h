#pragma once

#include "support/Timers.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace oskelund {

// The way out of a game. It takes two steps and closes by itself, so that a stray touch ends nothing; but a
// press that began on the open menu holds it open until it ends, so that a slow hand still gets home.
class Menu : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The puzzle screen owns the menu")
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY changed)
    Q_PROPERTY(bool sliderShown READ sliderShown NOTIFY changed)

public:
    // How long it stays open when nothing presses it.
    static constexpr Duration openTime{3000};

    explicit Menu(Timers& timers) : m_timeout(timers, [this] { close(); }) {}

    bool isOpen() const { return m_state == State::Open; }
    bool sliderShown() const { return m_state == State::Slider; }

    Q_INVOKABLE void open();
    Q_INVOKABLE void close() { enter(State::Closed); }

    // A press on the open menu or its slider began (true) or ended (false). Its time may run out meanwhile:
    // it then closes just after the press ends, once the press has done what it does.
    Q_INVOKABLE void hold(bool held);

    // A drag that began at the left edge and reached far enough opens it. In pixels of the page.
    Q_INVOKABLE void swipe(double fromX, double toX, double pageWidth);

    // A harder way in: a slider that has to be pulled from 1 nearly to 0.
    Q_INVOKABLE void showSlider() { enter(State::Slider); }
    Q_INVOKABLE void slide(double value);

signals:
    void changed();

private:
    enum class State { Closed, Slider, Open };
    void enter(State state);

    PressTimeout m_timeout;
    State m_state = State::Closed;
};

} // namespace oskelund
