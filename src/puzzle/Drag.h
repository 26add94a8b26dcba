#pragma once

#include "support/Clock.h"

#include <QString>

#include <vector>

namespace oskelund {

// One movement of a piece, from press to release. Times are the clock's uptime.
struct Drag {
    Duration pressed{};
    Duration duration{};
    Duration hovered{}; // spent over markers that it left again
    bool touchedTarget = false;

    bool wasDeliberate() const;
    // Whether it lingered over the markers, as if waiting for a hint.
    bool wasHovering() const;
    // A first drag also pays for getting started, so it is judged only against the last one.
    bool mayHaveBeenHovering() const;
};

// Follows a held piece over the markers, which it tells apart by the picture that they wait for.
class DragTracker {
public:
    explicit DragTracker(Duration now) : m_drag{.pressed = now} {}

    void enter(const QString& area, Duration now);
    void leave(const QString& area, Duration now);
    Drag finish(Duration now) const;

private:
    struct Stay {
        QString area;
        Duration since;
    };

    Drag m_drag;
    std::vector<Stay> m_stays;
};

} // namespace oskelund
