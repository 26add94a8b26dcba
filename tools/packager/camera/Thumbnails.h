#pragma once

#include "package/Output.h"

#include <vector>

namespace oskelund::packager {

// Raise it when the thumbnails should be taken again although no picture changed, such as after a change
// to a game's puzzles or to how the puzzle screen draws.
inline constexpr int thumbnailRevision = 3;

// The four pictures of each game that the parents' area shows beside its legends: a real puzzle at each
// legend's level, photographed on the app's own screen from the package as it stands. Only those that
// `cached` lacks are taken; `pictures` is a key of everything that a puzzle's look depends on.
std::vector<Output> thumbnailOutputs(const QString& packageDir, const Key& pictures,
                                     const std::function<bool(const Output&)>& cached);

} // namespace oskelund::packager
