#pragma once

#include "drawing/Drawing.h"
#include "games/numbers/Cards.h"

namespace oskelund::packager {

// In bolder strokes than a font has. `size` is a sign's width, or a parenthesis's height.
Drawing mathSign(numbers::Sign sign, QPointF centre, double size, QColor colour);

} // namespace oskelund::packager
