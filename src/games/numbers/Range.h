#pragma once

#include "support/Random.h"

namespace oskelund::numbers {

// Both ends included.
struct Range {
    int first = 0;
    int last = 0;

    int draw(Random& random) const { return random.between(first, last); }
};

} // namespace oskelund::numbers
