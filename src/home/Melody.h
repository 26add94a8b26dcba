#pragma once

#include "platform/Screen.h"

#include <QColor>

namespace oskelund {

// The home screen's background music, and the tint of the ground that goes with it.
class Melody {
public:
    explicit Melody(Screen& screen) : m_screen(screen) {}

    // Starts it afresh from the settings, or stops it.
    void apply();
    // Transparent for none.
    QColor tint() const;

private:
    void play(const QString& file);

    Screen& m_screen;
    Timers::Id m_repeat = 0;
};

} // namespace oskelund
