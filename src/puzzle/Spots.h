#pragma once

#include "games/Puzzle.h"
#include "support/PictureShapes.h"

#include <QRectF>

namespace oskelund {

// Where the controls that share the stage with a puzzle stand, in stage pixels.
struct Spots {
    QRectF menuButton;
    QRectF repeatButton; // empty in a game without one
    QRectF mascot;       // empty if it is switched off, or the puzzle leaves it no room
};

// Chooses the spots along the stage's edges that cover least of the pictures and their targets. A control
// stays where it was while that is free, since the hand learns where to find it.
Spots findSpots(const Puzzle& puzzle, PictureShapes& pictures, bool withRepeatButton, bool withMascot,
                const Spots& previous);

} // namespace oskelund
