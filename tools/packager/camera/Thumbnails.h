#pragma once

#include "package/Output.h"

#include <vector>

namespace oskelund::packager {

// Raise it when the thumbnails should be taken again although no picture changed, such as after a change
// to a game's puzzles or to how the puzzle screen draws.
inline constexpr int thumbnailRevision = 4;

// One line a picture: its game, its legend's number as in the picture's name, the level, the seed of the
// visit, the language and the legend's English text, tab-separated under a line of their names.
inline constexpr char sampleTableFile[] = "images/Thumbnails/samples.tsv";

// The four pictures of each game that the parents' area shows beside its legends: a real puzzle at each
// legend's level, photographed on the app's own screen from the package as it stands, once in English and,
// where the puzzle shows written words, once in each other language as well; and the table of the puzzles
// that they show. Throws Error, naming them, if some legends tell a task that no puzzle of their level shows.
// Only those that `cached` lacks are taken; `pictures` is a key of everything that a puzzle's look depends
// on.
std::vector<Output> thumbnailOutputs(const QString& packageDir, const Key& pictures,
                                     const std::function<bool(const Output&)>& cached);

} // namespace oskelund::packager
