#pragma once

#include <QColor>

namespace oskelund::packager {

// The colours that the games name, by their shared numbers.
enum SharedColour { Grey, Red, Green, Blue, Orange, Yellow, Violet, Pink, Brown };
inline constexpr int sharedColourCount = 9;

// Takes a SharedColour or its number.
QColor colour(int number);

// `share` of the way from one colour to another.
QColor mixed(QColor from, QColor to, double share);
QColor lighter(QColor colour, double share = 0.35);
QColor darker(QColor colour, double share = 0.2);
QColor translucent(QColor colour, double opacity);

// The shade of `colour` that is to it as `grey` is to `baseGrey` (both 0-255).
QColor reshaded(QColor colour, int grey, int baseGrey);

} // namespace oskelund::packager
