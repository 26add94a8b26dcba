#pragma once

#include "stored/SceneBuilder.h"

namespace oskelund::packager {

inline constexpr QSize paintingSize(600, 600);

// A landscape or still life, to be cut up.
struct Painting {
    Picture picture;
    // Where a cut-out takes part of something and leaves the rest of it in view.
    std::vector<QPointF> spots;
};

// One for each scene of a level. Those five apart have no subject in common.
std::vector<Painting> paintings();

} // namespace oskelund::packager
