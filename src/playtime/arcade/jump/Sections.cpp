/*
 * Builds the kinds of sections out of coloured parts and answers where a part is at a given age
 * and which colour a ball touches. The builders give each part a pivot and a motion, measured from
 * the foot of the section; `place` turns these into a position, and `touchedColour` tests the
 * placed parts. No position is stored or added up from tick to tick: it follows from age and turn
 * alone, so drawing and touching agree whenever they ask with the same values.
 */
#include "playtime/arcade/jump/Sections.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace oskelund::arcade::jump {

namespace {

// The speeds are for a player whose reactions are slow: each colour stays in the ball's path for a second
// or two, and there is room to wait below every band.

std::vector<Part> ring(Point centre, double radius, double turnSpeed)
{
    // Each arc begins a quarter turn after the one before. At 45 degrees a second a colour takes
    // two seconds to pass the ball's path.
    std::vector<Part> arcs;
    for (int colour = 0; colour < colourCount; ++colour)
        arcs.push_back({.shape = Part::Shape::Arc,
                        .colour = colour,
                        .pivot = centre,
                        .radius = radius,
                        .from = 90.0 * colour,
                        .motion = {.turnSpeed = turnSpeed}});
    return arcs;
}

// A band across the view in four colours that slides round and round.
std::vector<Part> conveyor(double y, double speed)
{
    constexpr double width = 9, piece = width / colourCount;
    std::vector<Part> pieces;
    for (int colour = 0; colour < colourCount; ++colour) {
        // The pieces are 2.25 wide, with their middles at -3.375, -1.125, 1.125 and 3.375. As the
        // slide width equals the band's, they stay evenly spaced when one wraps round.
        const double middle = -width / 2 + piece * (colour + 0.5);
        pieces.push_back({.colour = colour,
                          .pivot = {middle, y},
                          .start = {-piece / 2 + 0.2, 0},
                          .end = {piece / 2 - 0.2, 0},
                          .motion = {.slideSpeed = speed, .slideWidth = width}});
    }
    return pieces;
}

// Four arms of four colours about a pivot beside the ball's path.
std::vector<Part> cross(Point pivot, double length, double turnSpeed, bool mirrored)
{
    std::vector<Part> arms;
    for (int colour = 0; colour < colourCount; ++colour) {
        double angle = 45 + 90.0 * colour;
        // Mirrors the arms left to right. With the opposite turn speed as well, the twin crosses
        // stay mirror images, so arms of the same colour reach the middle together.
        if (mirrored)
            angle = 180 - angle;
        const double rad = angle * std::numbers::pi / 180;
        arms.push_back({.colour = colour,
                        .pivot = pivot,
                        .start = {0.3 * std::cos(rad), 0.3 * std::sin(rad)},
                        .end = {length * std::cos(rad), length * std::sin(rad)},
                        .motion = {.turnSpeed = turnSpeed}});
    }
    return arms;
}

std::vector<Part> square(Point centre, double half, double turnSpeed)
{
    // In order round the square, so that each side runs from its own corner to the next; the
    // remainder below closes the last side at the first corner.
    const Point corners[] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
    std::vector<Part> sides;
    for (int colour = 0; colour < colourCount; ++colour)
        sides.push_back({.colour = colour,
                         .pivot = centre,
                         .start = corners[colour],
                         .end = corners[(colour + 1) % colourCount],
                         .motion = {.turnSpeed = turnSpeed}});
    return sides;
}

// A row of four blocks that stops with each block in turn across the ball's path.
std::vector<Part> gates(double y)
{
    // These are shifts of the whole row, not places: 3 brings the block at -3 to the middle, 1 the
    // block at -1, and so on, then back again. Six stops of 1.6 seconds and six moves of one
    // second make a round of 15.6 seconds.
    std::vector<Motion::Waypoint> stops;
    for (const double x : {3.0, 1.0, -1.0, -3.0, -1.0, 1.0})
        stops.push_back({x, 1.6});
    std::vector<Part> blocks;
    for (int colour = 0; colour < colourCount; ++colour)
        blocks.push_back({.colour = colour,
                          .pivot = {-3.0 + 2.0 * colour, y},
                          .start = {-0.75, 0},
                          .end = {0.75, 0},
                          .thickness = 0.5,
                          .motion = {.waypoints = stops, .moveSpeed = 2}});
    return blocks;
}

template <typename... Lists>
std::vector<Part> join(Lists... lists)
{
    std::vector<Part> all;
    (all.insert(all.end(), lists.begin(), lists.end()), ...);
    return all;
}

Point rotated(Point p, double degrees)
{
    const double rad = degrees * std::numbers::pi / 180, c = std::cos(rad), s = std::sin(rad);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

// Where a part travelling along its waypoints stands `age` seconds after it started at the first one.
double alongWaypoints(const Motion& motion, double age)
{
    const auto& stops = motion.waypoints;
    double period = 0;
    for (std::size_t i = 0; i < stops.size(); ++i)
        period += stops[i].wait + std::abs(stops[(i + 1) % stops.size()].x - stops[i].x) / motion.moveSpeed;
    // For the gates at age 5: the first stop and move use up 2.6 seconds and the second stop 1.6,
    // which leaves 0.8 of a one-second move from 1 to -1, so the row stands at -0.6.
    double t = period > 0 ? std::fmod(age, period) : 0;
    for (std::size_t i = 0; i < stops.size(); ++i) {
        if (t < stops[i].wait)
            return stops[i].x;
        t -= stops[i].wait;
        const double from = stops[i].x, to = stops[(i + 1) % stops.size()].x;
        const double travel = std::abs(to - from) / motion.moveSpeed;
        if (t < travel)
            return from + (to - from) * t / travel;
        t -= travel;
    }
    // Reached only when rounding leaves a little time over at the end of a round, where the first
    // stop is the right place. The list must not be empty.
    return stops.front().x;
}

double distanceToSegment(Point p, Point a, Point b)
{
    const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
    // Clamping makes the ends round, as a point beyond an end is measured to that end. A segment
    // of no length counts as its start.
    const double t = length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0;
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

bool touches(const PlacedPart& part, const Part& shape, Point at, double radius)
{
    // The placed part carries no thickness, radius or sweep, so both forms of the same part are
    // needed.
    const double reach = radius + shape.thickness / 2;
    if (part.shape == Part::Shape::Bar)
        return distanceToSegment(at, part.start, part.end) < reach;
    const double dx = at.x - part.pivot.x, dy = at.y - part.pivot.y;
    if (std::abs(std::hypot(dx, dy) - shape.radius) >= reach)
        return false;
    // Only the angle of the ball's middle counts, which forgives a ball that grazes the next colour.
    const double angle = std::atan2(dy, dx) * 180 / std::numbers::pi;
    // Brings the difference into 0 to 360, which takes two steps because `fmod` keeps the sign: a
    // ball straight below the centre is at -90, and for an arc from 225 the difference of -315
    // becomes 45.
    const double into = std::fmod(std::fmod(angle - part.angle, 360) + 360, 360);
    return into < shape.sweep;
}

} // namespace

const std::vector<SectionKind>& sectionKinds()
{
    // Built at the first call and kept to the end of the program, so pointers to the kinds stay
    // good. In each kind the colour ball lies above all the parts, so the colour changes after
    // they are passed.
    static const std::vector<SectionKind> kinds = {
        {"ring", ring({0, 2.8}, 2.3, 45), {{0, 2.8}}, {0, 6.8}, 8.3},
        {"conveyor", conveyor(1.5, 1.2), {{0, 0}}, {0, 3.4}, 5},
        {"two conveyors", join(conveyor(1.2, 1.0), conveyor(5.4, -1.2)), {{0, 3.3}}, {0, 7.0}, 8.6},
        {"cross", cross({-2.3, 2.8}, 2.7, 50, false), {{0, 0.4}, {0, 5.0}}, {0, 6.3}, 7.8},
        {"twin crosses",
         join(cross({-2.4, 3}, 2.7, 40, false), cross({2.4, 3}, 2.7, -40, true)),
         {{0, 3}},
         {0, 6.6},
         8.1},
        {"square", square({0, 3.1}, 2.1, 40), {{0, 3.1}}, {0, 7.4}, 8.9},
        {"gates", gates(1.8), {{0, 3.2}}, {0, 3.8}, 5.3},
        {"ring and band",
         join(ring({0, 2.5}, 2.0, -45), conveyor(8.6, 1.0)),
         {{0, 2.5}, {0, 6.6}},
         {0, 10.2},
         11.7},
        {"three bands",
         join(conveyor(1.2, 0.9), conveyor(5.4, -1.1), conveyor(9.6, 0.9)),
         {{0, 3.3}, {0, 7.5}},
         {0, 11.4},
         12.9},
        {"gates and band", join(gates(1.8), conveyor(6.2, -1.0)), {{0, 4.0}}, {0, 8.2}, 9.7},
    };
    return kinds;
}

const SectionKind& startSection()
{
    // Without parts there is nothing to touch, so `touchedColour` finds no colour here.
    static const SectionKind start{"start", {}, {{0, 2.0}, {0, 3.6}}, {}, 8, 0};
    return start;
}

PlacedPart place(const Part& part, double age, double turn)
{
    const Motion& motion = part.motion;
    Point pivot = part.pivot;
    if (motion.slideWidth > 0) {
        const double half = motion.slideWidth / 2;
        // Wraps the middle into the band, for slides either way: 3.375 after two seconds at 1.2
        // gives 10.275 from the left edge, which wraps to 1.275, or -3.225 from the middle.
        pivot.x = std::fmod(std::fmod(pivot.x + half + motion.slideSpeed * turn * age, motion.slideWidth) +
                                motion.slideWidth,
                            motion.slideWidth) -
                  half;
    }
    // The turn does not count here: a row of gates moves the same way in either case.
    if (!motion.waypoints.empty())
        pivot.x += alongWaypoints(motion, age);
    const double angle = motion.turnSpeed * turn * age;
    // An arc has no ends, so these stay at their defaults; use its pivot and angle.
    if (part.shape == Part::Shape::Arc)
        return {part.shape, part.colour, pivot, part.from + angle, {}, {}};
    const Point a = rotated(part.start, angle), b = rotated(part.end, angle);
    return {part.shape,
            part.colour,
            pivot,
            angle,
            {pivot.x + a.x, pivot.y + a.y},
            {pivot.x + b.x, pivot.y + b.y}};
}

std::optional<int> touchedColour(const SectionKind& kind, double age, double turn, Point at, double radius,
                                 std::optional<int> except)
{
    for (const Part& part : kind.parts) {
        // The ball passes its own colour, given as `except`; without one, no part is skipped. `at`
        // is measured from the section's foot, like the parts, and the first part touched in list
        // order decides.
        if (part.colour == except)
            continue;
        if (touches(place(part, age, turn), part, at, radius))
            return part.colour;
    }
    return std::nullopt;
}

} // namespace oskelund::arcade::jump
