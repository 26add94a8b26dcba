/*
 * Supplies the sentences of the garden-hose game as rows of clip names, one table for each word
 * order. gardenHoseStory picks the table by language and the sentence by row, and hands back raw
 * text in the notation that fillIn reads. fillIn splits a row at single blanks and takes a cell
 * that starts with 'n' for an animal, so two blanks in a row would make an empty clip, and no clip
 * name here may start with that letter.
 */
#include "games/sentences/Grids.h"

#include <array>

namespace oskelund::sentences {
namespace {

using Grid = std::array<const char*, 13>;

// clang-format off
constexpr Grid commonGrid = {
    /*  0 */ "n0 _is_dry _pause05 n1 _is_wet",
    /*  1 */ "n0 _is_wet _pause05 n1 _is_dry",
    /*  2 */ "n0 _is_wet _pause05 n1 _is_dry",
    /*  3 */ "n0 _is_dry _pause05 n1 _is_wet",
    /*  4 */ "n0 _showered n1",
    /*  5 */ "n0 _was_showered_by n1",
    /*  6 */ "n0 _showered n1 _pause05 n1 _showered n2",
    /*  7 */ "n0 _was_showered_by n1 _pause05 n1 _was_showered_by n2",
    /*  8 */ "n0 _showered n1 _and n2",
    /*  9 */ "n0 _was_showered_by n1 _but_did_not_shower n2",
    /* 10 */ "n0 _showered n1 _but_did_not_shower n2",
    /* 11 */ "n0 _showered n1 _and_was_showered_by n2",
    /* 12 */ "n0 _was_showered_by n1 _and_was_showered_by n2",
};

// The verb stands behind the animal it concerns, so _did or _was_by goes before the name and
// _showered after it. Row 8 joins its two names with _and_nouns, and the denied shower in rows 9
// and 10 ends in _showered_bare.
constexpr Grid chineseGrid = {
    /*  0 */ "n0 _is_dry _pause05 n1 _is_wet",
    /*  1 */ "n0 _is_wet _pause05 n1 _is_dry",
    /*  2 */ "n0 _is_wet _pause05 n1 _is_dry",
    /*  3 */ "n0 _is_dry _pause05 n1 _is_wet",
    /*  4 */ "n0 _did n1 _showered",
    /*  5 */ "n0 _was_by n1 _showered",
    /*  6 */ "n0 _did n1 _showered _pause05 n1 _did n2 _showered",
    /*  7 */ "n0 _was_by n1 _showered _pause05 n1 _was_by n2 _showered",
    /*  8 */ "n0 _did n1 _and_nouns n2 _showered",
    /*  9 */ "n0 _was_by n1 _showered _but_did_not n2 _showered_bare",
    /* 10 */ "n0 _did n1 _showered _but_did_not n2 _showered_bare",
    /* 11 */ "n0 _did n1 _showered _and_was_by n2 _showered",
    /* 12 */ "n0 _was_by n1 _showered _and_was_by n2 _showered",
};

// The participle closes its clause, so _hat or _was_by and _showered enclose the name. In rows 9
// and 10 the denial is a clause of its own that names n0 again: with animals 4, 7 and 2, row 10
// names 4, 7, 4 and 2.
constexpr Grid germanGrid = {
    /*  0 */ "n0 _is_dry _pause05 n1 _is_wet",
    /*  1 */ "n0 _is_wet _pause05 n1 _is_dry",
    /*  2 */ "n0 _is_wet _pause05 n1 _is_dry",
    /*  3 */ "n0 _is_dry _pause05 n1 _is_wet",
    /*  4 */ "n0 _hat n1 _showered",
    /*  5 */ "n0 _was_by n1 _showered",
    /*  6 */ "n0 _hat n1 _showered _pause05 n1 _hat n2 _showered",
    /*  7 */ "n0 _was_by n1 _showered _pause05 n1 _was_by n2 _showered",
    /*  8 */ "n0 _hat n1 _and n2 _showered",
    /*  9 */ "n0 _was_by n1 _showered _but n0 _hat n2 _not_showered",
    /* 10 */ "n0 _hat n1 _showered _but n0 _hat n2 _not_showered",
    /* 11 */ "n0 _hat n1 _showered _and_was_by n2 _showered",
    /* 12 */ "n0 _was_by n1 _showered _and_was_by n2 _showered",
};

// The animal that gets wet stands straight before the verb, with no word between it and the
// subject. Row 8 puts a pause after n0 to part the subject from the pair n1 and n2.
constexpr Grid persianGrid = {
    /*  0 */ "n0 _is_dry _pause05 n1 _is_wet",
    /*  1 */ "n0 _is_wet _pause05 n1 _is_dry",
    /*  2 */ "n0 _is_wet _pause05 n1 _is_dry",
    /*  3 */ "n0 _is_dry _pause05 n1 _is_wet",
    /*  4 */ "n0 n1 _showered",
    /*  5 */ "n0 _tavasote n1 _was_showered_by",
    /*  6 */ "n0 n1 _showered _pause05 n1 n2 _showered",
    /*  7 */ "n0 _tavasote n1 _was_showered_by _pause05 n1 _tavasote n2 _was_showered_by",
    /*  8 */ "n0 _pause05 n1 _and n2 _showered",
    /*  9 */ "n0 _tavasote n1 _was_showered_by _but n2 _did_not_shower",
    /* 10 */ "n0 n1 _showered _but n2 _did_not_shower",
    /* 11 */ "n0 n1 _showered _and _tavasote n2 _was_showered_by",
    /* 12 */ "n0 _tavasote n1 _was_showered_by _and _tavasote n2 _was_showered_by",
};

// fillIn resolves ppsub from the latest name, so it has to come before the next animal is named.
// Row 8 joins two nouns with _and_between_nouns, which depends on n1 in the same way; rows 11 and
// 12 join clauses and take the plain _and.
constexpr Grid koreanGrid = {
    /*  0 */ "n0 ppsub _is_dry _pause05 n1 ppsub _is_wet",
    /*  1 */ "n0 ppsub _is_wet _pause05 n1 ppsub _is_dry",
    /*  2 */ "n0 ppsub _is_wet _pause05 n1 ppsub _is_dry",
    /*  3 */ "n0 ppsub _is_dry _pause05 n1 ppsub _is_wet",
    /*  4 */ "n0 ppsub n1 _to_showered",
    /*  5 */ "n0 ppsub n1 _was_showered_by",
    /*  6 */ "n0 ppsub n1 _to_showered _pause05 n1 ppsub n2 _to_showered",
    /*  7 */ "n0 ppsub n1 _was_showered_by _pause05 n1 ppsub n2 _was_showered_by",
    /*  8 */ "n0 ppsub n1 _and_between_nouns n2 _to_showered",
    /*  9 */ "n0 ppsub n1 _was_showered_by _but n2 _did_not_shower_to",
    /* 10 */ "n0 ppsub n1 _to_showered _but n2 _did_not_shower_to",
    /* 11 */ "n0 ppsub n1 _to_showered _and n2 _was_showered_by",
    /* 12 */ "n0 ppsub n1 _was_showered_by _and n2 _was_showered_by",
};
// clang-format on

const Grid& gridOf(Language language)
{
    // A language without a case here gets the common word order. A new grid needs all 13 rows, as
    // an array filled short ends in null pointers.
    switch (language) {
    case Language::CN: return chineseGrid;
    case Language::DE: return germanGrid;
    case Language::FA: return persianGrid;
    case Language::KR: return koreanGrid;
    default: return commonGrid;
    }
}

} // namespace

// The row runs from 0 to 12. at() throws std::out_of_range for other values; a negative one turns
// into a huge index and fails the same way.
QString gardenHoseStory(int row, Language language)
{
    return gridOf(language).at(row);
}

} // namespace oskelund::sentences
