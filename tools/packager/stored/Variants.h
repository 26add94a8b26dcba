#pragma once

#include "drawing/Drawing.h"
#include "support/Random.h"

// A design is an SVG with four features in two forms each, marked by the classes a0, a1, b0 ... d1.
// A variant is a number whose four bits choose the forms.

namespace oskelund::packager {

Drawing variantOf(const Drawing& design, int variant);

// Eight variants in random order, of which any two differ in two features or more.
std::vector<int> distantVariants(Random& random);
// Eight variants in random order, each a single feature away from three of the others.
std::vector<int> closeVariants(Random& random);

} // namespace oskelund::packager
