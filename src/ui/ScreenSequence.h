#pragma once

#include <QStringList>

namespace oskelund {

class Navigator;

// Screens that are leafed through in a ring. The first is only a way in, and is never returned to.
struct ScreenSequence {
    QStringList names;

    // Does nothing for the first screen, or for a number that no screen has.
    void open(Navigator& navigator, int number) const;
    void step(Navigator& navigator, const QString& current, int increment = 1) const;
};

} // namespace oskelund
