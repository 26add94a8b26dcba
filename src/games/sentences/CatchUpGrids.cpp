/*
 * Holds the catch-up stories as patterns of clip names, one grid for each word order, and hands
 * out the one for a row and language. In a pattern n0, n1 and n2 stand for the animals, and the
 * other cells are clips or, in Korean, particles. The row numbers are those of the table in
 * CatchUp.cpp, which keeps a single answer per row for all languages. A row must therefore tell
 * the same outcome in every grid, with the animals in the same roles, and may name only as many
 * animals as that table gives it.
 */
#include "games/sentences/Grids.h"

#include <array>

namespace oskelund::sentences {
namespace {

using Grid = std::array<const char*, 27>;

// clang-format off
constexpr Grid commonGrid = {
    /*  0 */ "n0 _lost _pause05 n1 _won",
    /*  1 */ "n0 _won _pause05 n1 _lost",
    /*  2 */ "n0 _won _pause05 n1 _lost",
    /*  3 */ "n0 _lost _pause05 n1 _won",
    /*  4 */ "n0 _overtook n1",
    /*  5 */ "n0 _was_overtaken_by n1",
    /*  6 */ "n0 _finished_behind n1",
    /*  7 */ "n0 _finished_behind n1 _pause05 n1 _finished_behind n2",
    /*  8 */ "n0 _overtook n1 _pause05 n1 _overtook n2",
    /*  9 */ "n0 _was_overtaken_by n1 _pause05 n1 _was_overtaken_by n2",
    /* 10 */ "n0 _overtook n1 _but_finished_behind n2",
    /* 11 */ "n0 _finished_behind n1 _pause05 n1 _overtook n2",
    /* 12 */ "n0 _overtook n1 _pause05 n2 _finished_behind n1",
    /* 13 */ "n0 _overtook n1 _but_not n2",
    /* 14 */ "n0 _finished_behind n1 _but_overtook n2",
    /* 15 */ "n0 _overtook n1 _but_was_overtaken_by n2",
    /* 16 */ "n0 _overtook n1",
    /* 17 */ "n0 _was_overtaken_by n1",
    /* 18 */ "n0 _finished_behind n1",
    /* 19 */ "n0 _overtook n1 _but_finished_behind n2",
    /* 20 */ "n0 _overtook n1 _pause05 n2 _finished_behind n1",
    /* 21 */ "n0 _finished_behind n1 _pause05 n1 _finished_behind n2",
    /* 22 */ "n0 _overtook n1 _pause05 n1 _overtook n2",
    /* 23 */ "n0 _was_overtaken_by n1 _pause05 n1 _was_overtaken_by n2",
    /* 24 */ "n0 _overtook n1 _but_not n2",
    /* 25 */ "n0 _finished_behind n1 _but_overtook n2",
    /* 26 */ "n0 _overtook n1 _but_was_overtaken_by n2",
};

// "Finished behind" is "came in later than": "猴子比鸭子晚到终点".
constexpr Grid chineseGrid = {
    /*  0 */ "n0 _lost _pause05 n1 _won",
    /*  1 */ "n0 _won _pause05 n1 _lost",
    /*  2 */ "n0 _won _pause05 n1 _lost",
    /*  3 */ "n0 _lost _pause05 n1 _won",
    /*  4 */ "n0 _overtook n1",
    /*  5 */ "n0 _was_by n1 _overtaken_end",
    /*  6 */ "n0 _than n1 _arrived_later",
    /*  7 */ "n0 _than n1 _arrived_later _pause05 n1 _than n2 _arrived_later",
    /*  8 */ "n0 _overtook n1 _pause05 n1 _overtook n2",
    /*  9 */ "n0 _was_by n1 _overtaken_end _pause05 n1 _was_by n2 _overtaken_end",
    /* 10 */ "n0 _overtook n1 _but_than n2 _arrived_later",
    /* 11 */ "n0 _than n1 _arrived_later _pause05 n1 _overtook n2",
    /* 12 */ "n0 _overtook n1 _pause05 n2 _than n1 _arrived_later",
    /* 13 */ "n0 _overtook n1 _but_not_overtook n2",
    /* 14 */ "n0 _than n1 _arrived_later _but_overtook n2",
    /* 15 */ "n0 _overtook n1 _but_was_by n2 _overtaken_end",
    /* 16 */ "n0 _overtook n1",
    /* 17 */ "n0 _was_by n1 _overtaken_end",
    /* 18 */ "n0 _than n1 _arrived_later",
    /* 19 */ "n0 _overtook n1 _but_than n2 _arrived_later",
    /* 20 */ "n0 _overtook n1 _pause05 n2 _than n1 _arrived_later",
    /* 21 */ "n0 _than n1 _arrived_later _pause05 n1 _than n2 _arrived_later",
    /* 22 */ "n0 _overtook n1 _pause05 n1 _overtook n2",
    /* 23 */ "n0 _was_by n1 _overtaken_end _pause05 n1 _was_by n2 _overtaken_end",
    /* 24 */ "n0 _overtook n1 _but_not_overtook n2",
    /* 25 */ "n0 _than n1 _arrived_later _but_overtook n2",
    /* 26 */ "n0 _overtook n1 _but_was_by n2 _overtaken_end",
};

// German splits the verb around the other animal: "_hat n1 _overtook" in the active and "_was_by
// n1 _overtook" in the passive, both closed by the same participle clip, while "_ins_ziel" closes
// "_finished_behind". The clip before a name decides its form in inflectionOf. In row 14, n0 is
// anim_, n1 after "_finished_behind" falls to anit_, and n2 after "_aber_hat" is aniv_. A clip
// renamed or added in front of a name here has to be changed in the German lists there as well, or
// the name gets the wrong form.
constexpr Grid germanGrid = {
    /*  0 */ "n0 _lost _pause05 n1 _won",
    /*  1 */ "n0 _won _pause05 n1 _lost",
    /*  2 */ "n0 _won _pause05 n1 _lost",
    /*  3 */ "n0 _lost _pause05 n1 _won",
    /*  4 */ "n0 _hat n1 _overtook",
    /*  5 */ "n0 _was_by n1 _overtook",
    /*  6 */ "n0 _finished_behind n1 _ins_ziel",
    /*  7 */ "n0 _finished_behind n1 _ins_ziel _pause05 n1 _finished_behind n2 _ins_ziel",
    /*  8 */ "n0 _hat n1 _overtook _pause05 n1 _hat n2 _overtook",
    /*  9 */ "n0 _was_by n1 _overtook _pause05 n1 _was_by n2 _overtook",
    /* 10 */ "n0 _hat n1 _overtook _but_finished_behind n2 _ins_ziel",
    /* 11 */ "n0 _finished_behind n1 _ins_ziel _pause05 n1 _hat n2 _overtook",
    /* 12 */ "n0 _hat n1 _overtook _pause05 n2 _finished_behind n1 _ins_ziel",
    /* 13 */ "n0 _hat n1 _overtook _but_not n2",
    /* 14 */ "n0 _finished_behind n1 _ins_ziel _aber_hat n2 _overtook",
    /* 15 */ "n0 _hat n1 _overtook _but_was_by n2 _overtook",
    /* 16 */ "n0 _hat n1 _overtook",
    /* 17 */ "n0 _was_by n1 _overtook",
    /* 18 */ "n0 _finished_behind n1 _ins_ziel",
    /* 19 */ "n0 _hat n1 _overtook _but_finished_behind n2 _ins_ziel",
    /* 20 */ "n0 _hat n1 _overtook _pause05 n2 _finished_behind n1 _ins_ziel",
    /* 21 */ "n0 _finished_behind n1 _ins_ziel _pause05 n1 _finished_behind n2 _ins_ziel",
    /* 22 */ "n0 _hat n1 _overtook _pause05 n1 _hat n2 _overtook",
    /* 23 */ "n0 _was_by n1 _overtook _pause05 n1 _was_by n2 _overtook",
    /* 24 */ "n0 _hat n1 _overtook _but_not n2",
    /* 25 */ "n0 _finished_behind n1 _ins_ziel _aber_hat n2 _overtook",
    /* 26 */ "n0 _hat n1 _overtook _but_was_by n2 _overtook",
};

// Persian puts a short word before the other animal and the verb after it: "_bar" goes with
// "_overtook", "_tavasote" with "_was_overtaken_by" and "_behind" with "_finished". The clips of a
// pair belong together, so changing one verb means changing the word before the name too. "_but"
// is a clip of its own here, followed by whichever of the three words the next clause needs; row
// 15 has "_but _tavasote n2 _was_overtaken_by". In row 13 "_not" takes the place of the second
// verb, after "_bar n2".
constexpr Grid persianGrid = {
    /*  0 */ "n0 _lost _pause05 n1 _won",
    /*  1 */ "n0 _won _pause05 n1 _lost",
    /*  2 */ "n0 _won _pause05 n1 _lost",
    /*  3 */ "n0 _lost _pause05 n1 _won",
    /*  4 */ "n0 _bar n1 _overtook",
    /*  5 */ "n0 _tavasote n1 _was_overtaken_by",
    /*  6 */ "n0 _behind n1 _finished",
    /*  7 */ "n0 _behind n1 _finished _pause05 n1 _behind n2 _finished",
    /*  8 */ "n0 _bar n1 _overtook _pause05 n1 _bar n2 _overtook",
    /*  9 */ "n0 _tavasote n1 _was_overtaken_by _pause05 n1 _tavasote n2 _was_overtaken_by",
    /* 10 */ "n0 _bar n1 _overtook _but _behind n2 _finished",
    /* 11 */ "n0 _behind n1 _finished _pause05 n1 _bar n2 _overtook",
    /* 12 */ "n0 _bar n1 _overtook _pause05 n2 _behind n1 _finished",
    /* 13 */ "n0 _bar n1 _overtook _but _bar n2 _not",
    /* 14 */ "n0 _behind n1 _finished _but _bar n2 _overtook",
    /* 15 */ "n0 _bar n1 _overtook _but _tavasote n2 _was_overtaken_by",
    /* 16 */ "n0 _bar n1 _overtook",
    /* 17 */ "n0 _tavasote n1 _was_overtaken_by",
    /* 18 */ "n0 _behind n1 _finished",
    /* 19 */ "n0 _bar n1 _overtook _but _behind n2 _finished",
    /* 20 */ "n0 _bar n1 _overtook _pause05 n2 _behind n1 _finished",
    /* 21 */ "n0 _behind n1 _finished _pause05 n1 _behind n2 _finished",
    /* 22 */ "n0 _bar n1 _overtook _pause05 n1 _bar n2 _overtook",
    /* 23 */ "n0 _tavasote n1 _was_overtaken_by _pause05 n1 _tavasote n2 _was_overtaken_by",
    /* 24 */ "n0 _bar n1 _overtook _but _bar n2 _not",
    /* 25 */ "n0 _behind n1 _finished _but _bar n2 _overtook",
    /* 26 */ "n0 _bar n1 _overtook _but _tavasote n2 _was_overtaken_by",
};

// Korean ends each clause with its verb, so "but" is part of the first verb's clip, as in
// "_overtook_but" and "_finished_behind_but". The particles ppsub and ppobj mark subject and
// object, and their sound depends on the end of the name before them, so each must stay directly
// behind its name. Only the overtaking verbs take ppobj; before "_finished_behind" and
// "_was_overtaken_by" the other animal stands without a particle cell. After "but" the subject is
// not repeated: in row 13, n0 is still the one who did not overtake n2.
constexpr Grid koreanGrid = {
    /*  0 */ "n0 ppsub _lost _pause05 n1 ppsub _won",
    /*  1 */ "n0 ppsub _won _pause05 n1 ppsub _lost",
    /*  2 */ "n0 ppsub _won _pause05 n1 ppsub _lost",
    /*  3 */ "n0 ppsub _lost _pause05 n1 ppsub _won",
    /*  4 */ "n0 ppsub n1 ppobj _overtook",
    /*  5 */ "n0 ppsub n1 _was_overtaken_by",
    /*  6 */ "n0 ppsub n1 _finished_behind",
    /*  7 */ "n0 ppsub n1 _finished_behind _pause05 n1 ppsub n2 _finished_behind",
    /*  8 */ "n0 ppsub n1 ppobj _overtook _pause05 n1 ppsub n2 ppobj _overtook",
    /*  9 */ "n0 ppsub n1 _was_overtaken_by _pause05 n1 ppsub n2 _was_overtaken_by",
    /* 10 */ "n0 ppsub n1 ppobj _overtook_but n2 _finished_behind",
    /* 11 */ "n0 ppsub n1 _finished_behind _pause05 n1 ppsub n2 ppobj _overtook",
    /* 12 */ "n0 ppsub n1 ppobj _overtook _pause05 n2 ppsub n1 _finished_behind",
    /* 13 */ "n0 ppsub n1 ppobj _overtook_but n2 ppobj _not_overtook",
    /* 14 */ "n0 ppsub n1 _finished_behind_but n2 ppobj _overtook",
    /* 15 */ "n0 ppsub n1 ppobj _overtook_but n2 _was_overtaken_by",
    /* 16 */ "n0 ppsub n1 ppobj _overtook",
    /* 17 */ "n0 ppsub n1 _was_overtaken_by",
    /* 18 */ "n0 ppsub n1 _finished_behind",
    /* 19 */ "n0 ppsub n1 ppobj _overtook_but _pause05 n2 _finished_behind",
    /* 20 */ "n0 ppsub n1 ppobj _overtook _pause05 n2 ppsub n1 _finished_behind",
    /* 21 */ "n0 ppsub n1 _finished_behind _pause05 n1 ppsub n2 _finished_behind",
    /* 22 */ "n0 ppsub n1 ppobj _overtook _pause05 n1 ppsub n2 ppobj _overtook",
    /* 23 */ "n0 ppsub n1 _was_overtaken_by _pause05 n1 ppsub n2 _was_overtaken_by",
    /* 24 */ "n0 ppsub n1 ppobj _overtook_but n2 ppobj _not_overtook",
    /* 25 */ "n0 ppsub n1 _finished_behind_but n2 ppobj _overtook",
    /* 26 */ "n0 ppsub n1 ppobj _overtook_but n2 _was_overtaken_by",
};
// clang-format on

const Grid& gridOf(Language language)
{
    // Returns a reference, which stays valid because the grids are constants that live as long as
    // the program.
    switch (language) {
    case Language::CN: return chineseGrid;
    case Language::DE: return germanGrid;
    case Language::FA: return persianGrid;
    case Language::KR: return koreanGrid;
    // Languages that differ from the common grid only in endings need no grid of their own, since
    // inflectionOf in CatchUp.cpp supplies the forms. A new grid is needed only where the order or
    // choice of clips differs, and it has no effect until it has a case here.
    default: return commonGrid;
    }
}

} // namespace

// Gives the bare story, with n0 to n2 still in it. The caller adds the introduction and the
// question before the names are filled in, because the form of the first name depends on the clip
// in front of it.
QString catchUpStory(int row, Language language)
{
    // A row outside 0 to 26 throws. A grid with too few entries would still compile, though, and
    // its missing rows would be null pointers that become empty stories here, so a new grid has to
    // be complete.
    return gridOf(language).at(row);
}

} // namespace oskelund::sentences
