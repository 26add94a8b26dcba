#pragma once

#include "playtime/arcade/Controls.h"

#include <QSet>

namespace oskelund::arcade {

// Gathers what the mouse, the touch screen and the keyboard did between two ticks and hands it over as the
// named controls. The view reports a press on one of its own controls (sound, exit) as that control, never
// as a press on the play area, so that a tap on a button never shoots, drops or jumps.
class InputMapper {
public:
    enum class Button { Left, Right };

    void keyPressed(int key, bool autoRepeat = false);
    void keyReleased(int key);
    void pointerMoved(Point at);
    void pointerPressed(Point at, Button button);
    void pointerReleased();
    // An on-screen control that steers while it is held, as the arrow keys do: -1 left, +1 right, 0 let
    // go. It is a hold of its own, so that letting it go never lets go of a key still held.
    void holdHorizontal(int direction) { m_heldHorizontal = direction; }
    // An on-screen button of the view, such as the exit or a game's reload.
    void namedPressed(Named button);
    void leavePressed() { namedPressed(Named::Leave); }

    // The controls of the tick that starts now. Held keys stay held; presses are handed over once.
    Controls take();

private:
    double axis(int negative, int positive, int negative2, int positive2) const;

    QSet<int> m_held;
    int m_heldHorizontal = 0;
    std::optional<Point> m_heldAt; // where the left button or a finger is held down
    Controls m_next;
};

} // namespace oskelund::arcade
