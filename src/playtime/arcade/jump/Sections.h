#pragma once

#include "playtime/arcade/Controls.h"

#include <optional>
#include <vector>

namespace oskelund::arcade::jump {

// How a part moves with the section's age: turning about its pivot, sliding sideways round the width of the
// view, or travelling along waypoints and waiting at each.
struct Motion {
    double turnSpeed = 0;  // degrees a second
    double slideSpeed = 0; // units a second, round a loop `slideWidth` wide
    double slideWidth = 0;
    struct Waypoint {
        double x = 0; // offset from where the part was placed
        double wait = 0;
    };
    std::vector<Waypoint> waypoints;
    double moveSpeed = 2;
};

// One coloured part of an obstacle: an arc of a ring, or a bar with round ends (a capsule). Positions are
// in the section's own units, y up from its foot.
struct Part {
    enum class Shape { Arc, Bar };
    Shape shape = Shape::Bar;
    int colour = 0;
    Point pivot;            // the ring's centre, or the point a bar turns about
    double radius = 0;      // Arc: the ring's radius
    double from = 0;        // Arc: first angle, degrees anticlockwise from the right
    double sweep = 90;      // Arc
    Point start, end;       // Bar: ends, relative to the pivot
    double thickness = 0.4; // both: full width of the band
    Motion motion;
};

// A section kind: its obstacle, its coins and the colour changer above it.
struct SectionKind {
    const char* name;
    std::vector<Part> parts;
    std::vector<Point> coins;
    Point colourBall;
    double gap = 8; // from this section's foot to the next one's
    int chance = 1; // weight among the kinds
};

// The kinds of the game. Each holds all four colours and turns each of them through the ball's path, so
// that a ball of any colour gets through by waiting for its own.
const std::vector<SectionKind>& sectionKinds();
// What stands on the ground at the start: coins to take before the first obstacle.
const SectionKind& startSection();

inline constexpr int colourCount = 4;

// Where a part is drawn at `age` seconds, with the direction of turning given by `turn` (1 or -1).
struct PlacedPart {
    Part::Shape shape;
    int colour;
    Point pivot;
    double angle; // Arc: rotation in degrees; Bar: the ends below are already turned
    Point start, end;
};
PlacedPart place(const Part& part, double age, double turn);

// The colour of a part that a ball of `radius` at `at` (section units) touches, if any.
std::optional<int> touchedColour(const SectionKind& kind, double age, double turn, Point at, double radius,
                                 std::optional<int> except);

} // namespace oskelund::arcade::jump
