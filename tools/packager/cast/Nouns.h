#pragma once

#include "drawing/Drawing.h"

namespace oskelund::packager {

// Nouns 0-9: dog, cup, ball, car, book, table, chair, couch, slide, bed. Each takes the colour as a whole
// and stands on the foot of its frame; the dog and the car face left.
//
// The furniture is drawn in stage pixels around the preposition game's baskets: with the frame's corner
// at the object's place, each basket lies on, under, behind or in front of it.
Drawing noun(int number, QColor colour);

// Nouns 0-9 in an everyday colour, and 10-14: playground, swings, school, kitchen, bathroom.
Drawing noun(int number);
inline constexpr int nounCount = 15;

} // namespace oskelund::packager
