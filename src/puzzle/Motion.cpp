/*
 * Computes scales and progress for glides and entries purely from elapsed time. Each entry changes
 * only some of the pose, and the defaults describe the state after it has ended.
 */
#include "puzzle/Motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace oskelund {
namespace {

using namespace std::chrono_literals;

// The comparison comes first, so a whole of zero never reaches the division.
double fractionOf(Duration whole, Duration elapsed)
{
    return elapsed >= whole ? 1 : double(elapsed.count()) / double(whole.count());
}

// Dies away from twice the size at 0 to the plain size at 1.
double bounce(double t)
{
    return (1 - t) * std::abs(std::cos(10 * t)) + 1;
}

} // namespace

double glideProgress(Duration elapsed)
{
    // Squaring makes the glide start slowly: after 125 of 250 ms it has covered a quarter of the
    // way.
    const double t = fractionOf(glideTime, elapsed);
    return t * t;
}

Duration entryTime(Entry entry)
{
    switch (entry) {
    case Entry::Appear: return 0ms;
    case Entry::Fly: return 1500ms;
    case Entry::Walk: return 2000ms;
    default: return 1000ms;
    }
}

EntryPose entryPose(Entry entry, Duration elapsed)
{
    if (elapsed >= entryTime(entry))
        return {};
    const double t = fractionOf(entryTime(entry), elapsed);
    switch (entry) {
    case Entry::Drive: return {.progress = t * t * (3 - 2 * t)};
    case Entry::Fly: return {.progress = t * t};
    case Entry::Walk:
        // An argument of 1 or more brings bounce() to 1 or below, so a walking piece only shrinks,
        // by less than 0.15.
        return {.progress = t, .pieceScale = bounce(1 + 0.15 * std::abs(std::sin(4 * std::numbers::pi * t)))};
    case Entry::Bounce: return {.pieceScale = bounce(t)};
    default: return {.firstFixedScale = t};
    }
}

double largestEntryScale(Entry entry)
{
    return entry == Entry::Bounce ? bounce(0) : 1;
}

bool drawsPicturesSmaller(Entry entry)
{
    return entry == Entry::Grow;
}

} // namespace oskelund
