/*
 * Lists the words for four graded sets and turns a picture into the name shared by its clip and
 * its card. Order carries meaning twice: teaching walks through the entries from the front, and a
 * game picks its set by position in the array. Each set lists its sixteen pairs of type and grade
 * once, and the lookup depends on that.
 */
#include "games/opposites/NamedSets.h"

#include "language/Grammar.h"

#include <algorithm>

namespace oskelund::opposites {

// clang-format off
const std::array<NamedSet, 4> namedSets = {{
    // set, vehicles, then {{type, grade}, word}
    {1, false, {{
        {{3, 2},  0}, {{2, 2},  1}, {{1, 2},  2}, {{0, 2},  3},
        {{1, 1},  4}, {{0, 1},  5}, {{3, 1},  6}, {{0, 0},  7},
        {{2, 1},  9}, {{3, 0}, 15}, {{1, 0}, 20}, {{2, 0}, 21},
        {{0, 3}, 22}, {{1, 3}, 23}, {{2, 3}, 24}, {{3, 3}, 25},
    }}},
    {3, false, {{
        {{1, 2},  0}, {{0, 2},  1}, {{2, 2},  2}, {{1, 0},  7},
        {{0, 0},  8}, {{1, 1},  9}, {{3, 2}, 10}, {{2, 0}, 11},
        {{2, 1}, 13}, {{3, 1}, 16}, {{0, 3}, 22}, {{1, 3}, 23},
        {{2, 3}, 24}, {{3, 3}, 25}, {{3, 0}, 26}, {{0, 1}, 27},
    }}},
    {10, false, {{
        {{0, 1},  0}, {{0, 2},  4}, {{0, 0},  5}, {{2, 0},  9},
        {{2, 2}, 10}, {{1, 3}, 12}, {{1, 2}, 15}, {{3, 0}, 17},
        {{2, 3}, 24}, {{3, 1}, 26}, {{1, 0}, 28}, {{1, 1}, 29},
        {{0, 3}, 30}, {{3, 3}, 31}, {{3, 2}, 35}, {{2, 1}, 46},
    }}},
    {11, true, {{
        {{0, 0},  0}, {{1, 0},  1}, {{2, 0},  2}, {{3, 0},  3},
        {{0, 1},  4}, {{1, 1},  5}, {{2, 1},  6}, {{3, 1},  7},
        {{0, 2},  8}, {{1, 2},  9}, {{2, 2}, 10}, {{3, 2}, 11},
        {{0, 3}, 12}, {{1, 3}, 13}, {{2, 3}, 14}, {{3, 3}, 15},
    }}},
}};
// clang-format on

QString NamedSet::name(Graded picture, Language language) const
{
    const QString bareAnimal = hasArticleBeforeNoun(language) ? "anml_" : "anim_";
    // The result is dereferenced unchecked, so the picture must be among the entries. In the first
    // set {0, 0} has word 7, which gives anim_7, or anml_7 for a language with the article before
    // the noun.
    const int word = std::ranges::find(entries, picture, &Entry::picture)->word;
    return (vehicles ? "vehl_" : bareAnimal) + QString::number(word);
}

} // namespace oskelund::opposites
