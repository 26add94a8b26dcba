/*
 * Supplies the requests of the time-order game, one table for each word order, from which
 * timeOrderRequest picks a row for fillIn. The rows are tied to those in TimeOrder.cpp, which give
 * the turns of n0, n1 and n2 whatever the language. Row 6 has the turns 2, 0, 1, so each grid asks
 * there for n1 and n2 before n0. Animals asked for together go in the order of mention, so n1 has
 * to stand before n2 in such a pair. varyWording swaps whole clips called _give_me and _then, and
 * finds them only under exactly these names.
 */
#include "games/sentences/Grids.h"

#include <array>

namespace oskelund::sentences {
namespace {

using Grid = std::array<const char*, 12>;

// clang-format off
constexpr Grid commonGrid = {
    /*  0 */ "_give_me n0 _pause05 _then _give_me n1",
    /*  1 */ "_after_you_give_me n0 _pause05 _give_me n1",
    /*  2 */ "_before_you_give_me n0 _pause05 _give_me n1",
    /*  3 */ "_give_me n0 _after_you_give_me n1",
    /*  4 */ "_give_me n0 _pause05 _then _give_me n1 _pause05 _then _give_me n2",
    /*  5 */ "_first _give_me n0 _pause05 _then _give_me n1 _pause05 _last _give_me n2",
    /*  6 */ "_before_you_give_me n0 _pause05 _give_me n1 _and n2",
    /*  7 */ "_after_you_give_me n0 _pause05 _give_me n1 _and n2",
    /*  8 */ "_give_me n0 _after_you_give_me_end n1 _and n2",
    /*  9 */ "_give_me n0 _pause05 _before_you_give_me_end n1 _and n2",
    /* 10 */ "_give_me n0 _after_you_give_me_end n1 _pause05 _but_before_you_give_me_end n2",
    /* 11 */ "_give_me n0 _before_you_give_me_end n1 _but_after_you_give_me_end n2",
};

// A clause of time that follows its request opens with "要": "请给我兔子，要在您给我恐龙之后".
constexpr Grid chineseGrid = {
    /*  0 */ "_give_me n0 _pause05 _then _give_me n1",
    /*  1 */ "_you_give_me n0 _after _pause05 _give_me n1",
    /*  2 */ "_you_give_me n0 _before _pause05 _give_me n1",
    /*  3 */ "_give_me n0 _pause05 _you_give_me_end n1 _after",
    /*  4 */ "_give_me n0 _pause05 _then _give_me n1 _pause05 _then _give_me n2",
    /*  5 */ "_first _give_me n0 _pause05 _then _give_me n1 _pause05 _last _give_me n2",
    /*  6 */ "_you_give_me n0 _before _pause05 _give_me n1 _and_nouns n2",
    /*  7 */ "_you_give_me n0 _after _pause05 _give_me n1 _and_nouns n2",
    /*  8 */ "_give_me n0 _pause05 _you_give_me_end n1 _and_nouns n2 _after",
    /*  9 */ "_give_me n0 _pause05 _you_give_me_end n1 _and_nouns n2 _before",
    /* 10 */ "_give_me n0 _pause05 _you_give_me_end n1 _after _pause05 _but_you_give_me_end n2 _before",
    /* 11 */ "_give_me n0 _pause05 _you_give_me_end n1 _before _pause05 _but_you_give_me_end n2 _after",
};

// A clause of time is split round its animal: _after_you_me goes with _gegeben_hast and
// _before_you_me with _gibst, so the two halves have to change together. In rows 8 and 9 the
// closing half waits until both names are said. Rows 10 and 11 have only one such clause and end
// in a request with _last. Row 11 therefore swaps the numbers, with n2 in the clause and n1 at the
// end. The animals go n2, n0, n1, which matches the turns 1, 2, 0 for n0, n1 and n2.
constexpr Grid germanGrid = {
    /*  0 */ "_give_me n0 _pause05 _then _give_me n1",
    /*  1 */ "_after_you_me n0 _gegeben_hast _pause05 _give_me n1",
    /*  2 */ "_before_you_me n0 _gibst _pause05 _give_me n1",
    /*  3 */ "_give_me n0 _after_you_me n1 _gegeben_hast",
    /*  4 */ "_give_me n0 _pause05 _then _give_me n1 _pause05 _then _give_me n2",
    /*  5 */ "_first _give_me n0 _pause05 _then _give_me n1 _pause05 _last _give_me n2",
    /*  6 */ "_before_you_me n0 _gibst _pause05 _give_me n1 _and n2",
    /*  7 */ "_after_you_me n0 _gegeben_hast _pause05 _give_me n1 _and n2",
    /*  8 */ "_give_me n0 _after_you_me_end n1 _and n2 _gegeben_hast",
    /*  9 */ "_give_me n0 _pause05 _before_you_me_end n1 _and n2 _gibst",
    /* 10 */ "_give_me n0 _after_you_me_end n1 _gegeben_hast _pause05 _last _give_me n2",
    /* 11 */ "_give_me n0 _after_you_me_end n2 _gegeben_hast _pause05 _last _give_me n1",
};

// "After" and "before" open a clause, whose verb is past after "after": "بعد از اینکه اردک را دادید".
constexpr Grid persianGrid = {
    /*  0 */ "n0 _give_me _pause05 _then n1 _give_me",
    /*  1 */ "_after n0 _you_gave_me _pause05 n1 _give_me",
    /*  2 */ "_before n0 _you_give_me _pause05 n1 _give_me",
    /*  3 */ "n0 _give_me _after n1 _you_gave_me",
    /*  4 */ "n0 _give_me _pause05 _then n1 _give_me _pause05 _then n2 _give_me",
    /*  5 */ "_first n0 _give_me _pause05 _then n1 _give_me _pause05 _last n2 _give_me",
    /*  6 */ "_before n0 _you_give_me _pause05 n1 _and n2 _give_me",
    /*  7 */ "_after n0 _you_gave_me _pause05 n1 _and n2 _give_me",
    /*  8 */ "n0 _give_me _after n1 _and n2 _you_gave_me",
    /*  9 */ "n0 _give_me _pause05 _before n1 _and n2 _you_give_me",
    /* 10 */ "n0 _give_me _after n1 _you_gave_me _pause05 _but_before n2 _you_give_me",
    /* 11 */ "n0 _give_me _before n1 _you_give_me _pause05 _but_after n2 _you_gave_me",
};

// Every object but the last has its verb: "n0를 주시고, 그다음에 n1를 주세요". The last two rows name the
// animal between the other two last of all, which a Korean sentence has to do.
constexpr Grid koreanGrid = {
    /*  0 */ "n0 ppobj _give_and _pause05 _then n1 ppobj _give_me",
    /*  1 */ "n0 ppobj _after_you_give_me _pause05 n1 ppobj _give_me",
    /*  2 */ "n0 ppobj _before_you_give_me _pause05 n1 ppobj _give_me",
    /*  3 */ "n0 ppobj _before_you_give_me n1 ppobj _give_me",
    /*  4 */ "n0 ppobj _give_and _pause05 _then n1 ppobj _give_and _pause05 _then n2 ppobj _give_me",
    /*  5 */ "_first n0 ppobj _give_and _pause05 _then n1 ppobj _give_and _pause05 _last n2 ppobj _give_me",
    /*  6 */ "n0 ppobj _before_you_give_me _pause05 n1 _and_between_nouns n2 ppobj _give_me",
    /*  7 */ "n0 ppobj _after_you_give_me _pause05 n1 _and_between_nouns n2 ppobj _give_me",
    /*  8 */ "n0 ppobj _before_you_give_me n1 _and_between_nouns n2 ppobj _give_me",
    /*  9 */ "n0 ppobj _after_you_give_me _pause05 n1 _and_between_nouns n2 ppobj _give_me",
    /* 10 */ "n1 ppobj _after_you_give_me _pause05 n2 ppobj _before_you_give_me n0 ppobj _give_me",
    /* 11 */ "n2 ppobj _after_you_give_me _pause05 n1 ppobj _before_you_give_me n0 ppobj _give_me",
};

// Rows 0 to 9 are the same as in the common grid, so a change to one of them usually belongs in
// both. Rows 10 and 11 replace the second clause of time with a closing request,
// _at_the_end_give_me. Row 11 opens with n2 instead of n0: n2 before n0, and n1 at the end. That
// is the order the common grid gets from "n0 before n1 but after n2".
constexpr Grid italianGrid = {
    /*  0 */ "_give_me n0 _pause05 _then _give_me n1",
    /*  1 */ "_after_you_give_me n0 _pause05 _give_me n1",
    /*  2 */ "_before_you_give_me n0 _pause05 _give_me n1",
    /*  3 */ "_give_me n0 _after_you_give_me n1",
    /*  4 */ "_give_me n0 _pause05 _then _give_me n1 _pause05 _then _give_me n2",
    /*  5 */ "_first _give_me n0 _pause05 _then _give_me n1 _pause05 _last _give_me n2",
    /*  6 */ "_before_you_give_me n0 _pause05 _give_me n1 _and n2",
    /*  7 */ "_after_you_give_me n0 _pause05 _give_me n1 _and n2",
    /*  8 */ "_give_me n0 _after_you_give_me_end n1 _and n2",
    /*  9 */ "_give_me n0 _pause05 _before_you_give_me_end n1 _and n2",
    /* 10 */ "_give_me n0 _after_you_give_me_end n1 _pause05 _at_the_end_give_me n2",
    /* 11 */ "_give_me n2 _before_you_give_me_end n0 _pause05 _at_the_end_give_me n1",
};
// clang-format on

const Grid& gridOf(Language language)
{
    // Arabic is among the languages that fall to the default. Its "and", which is spoken as part
    // of the name, needs no grid of its own, because fillIn drops the "_and" clip.
    switch (language) {
    case Language::CN: return chineseGrid;
    case Language::DE: return germanGrid;
    case Language::FA: return persianGrid;
    case Language::KR: return koreanGrid;
    case Language::IT: return italianGrid;
    default: return commonGrid;
    }
}

} // namespace

// The row runs from 0 to 11, one fewer than in the garden-hose grids, and at() throws
// std::out_of_range for anything else. From row 4 on the text contains n2, so fillIn then needs
// three animals.
QString timeOrderRequest(int row, Language language)
{
    return gridOf(language).at(row);
}

} // namespace oskelund::sentences
