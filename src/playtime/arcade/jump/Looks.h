#pragma once

#include "playtime/arcade/jump/Sections.h"

#include <QString>

#include <array>

namespace oskelund::arcade::jump {

// How jump by colour looks, named once for the packager that draws it and the view that shows it.
//
// The four colours are strong and far apart in lightness, so that weak sight tells them apart, and each
// carries a shape of its own (a dot, a triangle, a square, a star) on every part and on the ball: a ball
// passes the parts that show its own shape.
struct Colour {
    const char* fill;
    const char* name; // of its shape, in the pictures' names
};
inline constexpr std::array<Colour, colourCount> colours{{
    {"#2a68ad", "dot"},
    {"#f2b52c", "triangle"},
    {"#d1522b", "square"},
    {"#8e5aa8", "star"},
}};

// The pictures are drawn at this many logical pixels to a unit of the game.
inline constexpr int pixelsPerUnit = 64;

// "playtime/jump_arc_230_2": a part in one of the four colours, as drawn lying at angle 0 (an arc from the
// right anticlockwise, a bar along the x axis). A bar's picture is centred on its middle; an arc of a
// quarter ring or less fills the quarter above and right of its ring's middle, so that a software renderer
// blends no more empty pixels than it must.
QString partPicture(const Part& part, int colour);
// The size of that picture's box, in units.
Point partPictureSize(const Part& part);
// From the point the part turns about (its ring's middle, or the bar's middle) to the middle of its picture,
// at angle 0, in the game's units (y up).
Point partPictureOffset(const Part& part);

// "playtime/jump_ball_3_1": one of the shop's looks in one of the colours.
QString ballPicture(int look, int colour);
inline constexpr double ballPictureUnits =
    1.0; // room round the ball for the rays, petals and rings of its looks

// The ground at the start, as wide as the view and deep enough to fill it below the ball.
inline constexpr double floorPictureHeight = 5;

// In the package's folders, for the view.
QString pictureFile(const QString& picture);

} // namespace oskelund::arcade::jump
