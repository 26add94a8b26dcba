/*
 * Opens a sequence's screens by index and wraps steps round, skipping index 0.
 */
#include "ui/ScreenSequence.h"

#include "platform/Navigator.h"

namespace oskelund {

void ScreenSequence::open(Navigator& navigator, int number) const
{
    if (number >= 1 && number < names.size())
        navigator.open(names[number]);
}

void ScreenSequence::step(Navigator& navigator, const QString& current, int increment) const
{
    const int count = int(names.size());
    // Of four names, 3 + 1 wraps to 1 and 1 - 1 to 3.
    const int next = int(names.indexOf(current)) + increment;
    open(navigator, next < 1 ? count - 1 : next < count ? next : 1);
}

} // namespace oskelund
