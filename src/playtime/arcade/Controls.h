#pragma once

#include <optional>

namespace oskelund::arcade {

// A place on the play area, in the game's own units.
struct Point {
    double x = 0;
    double y = 0;

    friend bool operator==(const Point&, const Point&) = default;
};

// The named inputs of one tick, whatever device gave them. Presses are true on the tick they happened only.
struct Controls {
    bool fire = false;     // "Fire1": a click or tap on the play area, or the Control key
    bool submit = false;   // "Submit": Enter
    bool cancel = false;   // "Cancel": Escape, and the back key of a phone
    bool jump = false;     // "Jump": the space bar, the right button, or an on-screen button of the game
    bool leave = false;    // the on-screen exit button
    double horizontal = 0; // "Horizontal": -1 to 1, arrows and A/D held
    double vertical = 0;   // "Vertical": -1 (up) to 1 (down), arrows and W/S held
    // Where the pointer is, when it moved, pressed or touched during this tick.
    std::optional<Point> pointer;
    // The pointer was pressed on the play area during this tick (a tap or a left click).
    bool pressed = false;
    // The pointer is held down on the play area: pressed there and not yet released. While it is held,
    // `pointer` is where it is.
    bool held = false;
    // It was let go during this tick, after a press on the play area.
    bool released = false;
    // No press has reached the page for a moment: the buttons of a panel in play take a press now.
    bool rested = false;
};

// The named buttons that a view may show on screen, by the names it calls them with.
enum class Named { Fire1, Submit, Cancel, Jump, Leave };

} // namespace oskelund::arcade
