#pragma once

#include "stored/SceneBuilder.h"

namespace oskelund::packager {

inline constexpr QSize patchSize(200, 200);
// A patch of ornament is a square of four motifs of this size.
inline constexpr QSize motifSize(88, 88);

// Each gives patches of pattern that all differ, eight or more, in random order.

// No two share their colours or their motif.
std::vector<Picture> unlikeFabrics(Random& random);
// Three motifs, each in the same three colourings.
std::vector<Picture> crossedFabrics(Random& random);
std::vector<Picture> fabricsOfOneColouring(Random& random);
// Detailed motifs in one colouring; no motif occurs more than twice.
std::vector<Picture> mixedOrnaments(Random& random);
// One detailed motif, with two details or more changed.
std::vector<Picture> distantOrnaments(Random& random);
// One detailed motif, with as little as one detail changed.
std::vector<Picture> closeOrnaments(Random& random);

} // namespace oskelund::packager
