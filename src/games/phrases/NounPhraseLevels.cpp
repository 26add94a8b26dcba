/*
 * Holds the settings of the noun phrase levels in one table and hands them out by level number.
 * The rows build up a phrase: nouns alone to level 42, then a size (43 to 64), a colour (65 to 83)
 * or a number (84 to 102) beside the noun, then repetition and combinations, until number, size,
 * colour and noun come together from level 139. A row says which values may be asked for, at what
 * scale, and how the decoys differ from the answer. Nothing is drawn at random here.
 */
#include "games/phrases/NounPhraseLevels.h"

#include <array>

namespace oskelund::phrases {
namespace {

using enum Structure;

// A decoy of another noun, size, colour or quantity.
enum : Differences { N = OtherNoun, S = OtherSize, C = OtherColour, Q = OtherCount };

// Marks rows that bring in a new value or pairing. These rows have plain numbers in the noun,
// size, colour and count columns and a single decoy, which differs in the feature being taught:
// level 65 asks for colour 1 of noun 2 against one other colour. The flag is the last member, so a
// row that omits it leaves that member at its default. No row after level 93 sets it, although new
// structures still begin there, such as SizeNounGiveMe at 105, so it must not be read as the first
// level of a structure.
constexpr bool intro = true;
// A short name that keeps the columns narrow. It enters a column after narrower rules have
// prepared for it: nouns at level 57, when 0 to 9 have each had an intro level, sizes at 55,
// colours at 79 and counts at 96. Used in an earlier row, it could bring up a value that the
// person has not met. Columns that the structure does not use hold 0, or 1 for the count, and a
// new row should keep to that.
constexpr FeatureRule any = anyValue;

// Spans first to last, both included: counts 2 and 3 are introduced at levels 84 and 85 and
// practised with cycle(2, 3) at 86. The range need not start at 0. Levels 11 and 12 use cycle(1,
// 3), which rests noun 0 until level 13 takes cycle(0, 3), and level 75 has colours 2 to 4 before
// level 76 returns to 1 to 4. Ranges of sizes and colours start at 1, while 0 fills those columns
// where the phrase has no size or colour.
constexpr FeatureRule cycle(int first, int last)
{
    // The false separates this rule from that of upTo. Level 96 has cycle(0, 4) and level 15 has
    // upTo(4); both cover nouns 0 to 4, yet the rules are not equal, so exchanging one helper for
    // the other changes a level even where the bounds agree. The bounds are not checked here, and
    // a row must give them in ascending order. For one fixed value the table has a plain number
    // instead, as in the intro rows.
    return {first, last, false};
}

// For practice after a new noun, ending with the noun introduced last. Level 14 brings in noun 4
// and levels 15 to 17 use upTo(4); level 38 brings in noun 9 and levels 39 to 42 use upTo(9). If
// an intro row is moved or given another noun, the practice rows after it must change too, or they
// would leave out the new noun or ask for one not yet met. The table uses this rule in the noun
// column, from level 15 to level 42.
constexpr FeatureRule upTo(int newest)
{
    // The lower bound is fixed at 0, so nouns from the first levels stay in play however far the
    // table has come: upTo(9) gives {0, 9, true}, a range of ten nouns.
    return {0, newest, true};
}

// clang-format off
const std::array<NounPhraseLevel, lastNounPhraseLevel> levels = {{
    // structure           noun         size         colour       count        scale decoys
    {SingleNoun,           0,           0,           0,           1,           1,    {N}, intro},  // 1
    {SingleNoun,           1,           0,           0,           1,           1,    {N}, intro},  // 2
    {SingleNoun,           cycle(0, 1), 0,           0,           1,           1,    {N}},         // 3
    {SingleNoun,           cycle(0, 1), 0,           0,           1,           1,    {N, N}},      // 4
    {SingleNoun,           cycle(0, 1), 0,           0,           1,           1,    {N, N, N}},   // 5
    {SingleNoun,           2,           0,           0,           1,           1,    {N}, intro},  // 6
    {SingleNoun,           cycle(0, 2), 0,           0,           1,           1,    {N}},         // 7
    {SingleNoun,           cycle(0, 2), 0,           0,           1,           1,    {N, N}},      // 8
    {SingleNoun,           cycle(0, 2), 0,           0,           1,           1,    {N, N, N}},   // 9
    {SingleNoun,           3,           0,           0,           1,           1,    {N}, intro},  // 10
    {SingleNoun,           cycle(1, 3), 0,           0,           1,           1,    {N}},         // 11
    {SingleNoun,           cycle(1, 3), 0,           0,           1,           1,    {N, N}},      // 12
    {SingleNoun,           cycle(0, 3), 0,           0,           1,           1,    {N, N, N}},   // 13
    {SingleNoun,           4,           0,           0,           1,           1,    {N}, intro},  // 14
    {SingleNoun,           upTo(4),     0,           0,           1,           1,    {N}},         // 15
    {SingleNoun,           upTo(4),     0,           0,           1,           1,    {N, N}},      // 16
    {SingleNoun,           upTo(4),     0,           0,           1,           1,    {N, N, N}},   // 17
    {SingleNoun,           5,           0,           0,           1,           1,    {N}, intro},  // 18
    {SingleNoun,           upTo(5),     0,           0,           1,           1,    {N}},         // 19
    {SingleNoun,           upTo(5),     0,           0,           1,           1,    {N, N}},      // 20
    {SingleNoun,           upTo(5),     0,           0,           1,           1,    {N, N, N}},   // 21
    {SingleNoun,           upTo(5),     0,           0,           1,           1,    {N, N, N}},   // 22
    {SingleNoun,           6,           0,           0,           1,           1,    {N}, intro},  // 23
    {SingleNoun,           upTo(6),     0,           0,           1,           1,    {N}},         // 24
    {SingleNoun,           upTo(6),     0,           0,           1,           1,    {N, N}},      // 25
    {SingleNoun,           upTo(6),     0,           0,           1,           1,    {N, N, N}},   // 26
    {SingleNoun,           upTo(6),     0,           0,           1,           1,    {N, N, N}},   // 27
    {SingleNoun,           7,           0,           0,           1,           1,    {N}, intro},  // 28
    {SingleNoun,           upTo(7),     0,           0,           1,           1,    {N}},         // 29
    {SingleNoun,           upTo(7),     0,           0,           1,           1,    {N, N}},      // 30
    {SingleNoun,           upTo(7),     0,           0,           1,           1,    {N, N, N}},   // 31
    {SingleNoun,           upTo(7),     0,           0,           1,           1,    {N, N, N}},   // 32
    {SingleNoun,           8,           0,           0,           1,           1,    {N}, intro},  // 33
    {SingleNoun,           upTo(8),     0,           0,           1,           1,    {N}},         // 34
    {SingleNoun,           upTo(8),     0,           0,           1,           1,    {N, N}},      // 35
    {SingleNoun,           upTo(8),     0,           0,           1,           1,    {N, N, N}},   // 36
    {SingleNoun,           upTo(8),     0,           0,           1,           1,    {N, N, N}},   // 37
    {SingleNoun,           9,           0,           0,           1,           1,    {N}, intro},  // 38
    {SingleNoun,           upTo(9),     0,           0,           1,           1,    {N}},         // 39
    {SingleNoun,           upTo(9),     0,           0,           1,           1,    {N, N}},      // 40
    {SingleNoun,           upTo(9),     0,           0,           1,           1,    {N, N, N}},   // 41
    {SingleNoun,           upTo(9),     0,           0,           1,           1,    {N, N, N}},   // 42
    {SizeNoun,             0,           1,           0,           1,           1,    {S}, intro},  // 43
    {SizeNoun,             0,           2,           0,           1,           1,    {S}, intro},  // 44
    {SizeNoun,             0,           cycle(1, 2), 0,           1,           1,    {S}},         // 45
    {SizeNoun,             0,           cycle(1, 2), 0,           1,           1,    {S, S}},      // 46
    {SizeNoun,             1,           1,           0,           1,           1,    {S}, intro},  // 47
    {SizeNoun,             1,           2,           0,           1,           1,    {S}, intro},  // 48
    {SizeNoun,             1,           cycle(1, 2), 0,           1,           1,    {S}},         // 49
    {SizeNoun,             1,           cycle(1, 2), 0,           1,           1,    {S, S}},      // 50
    {SizeNoun,             2,           1,           0,           1,           1,    {S}, intro},  // 51
    {SizeNoun,             2,           2,           0,           1,           1,    {S}, intro},  // 52
    {SizeNoun,             2,           cycle(1, 2), 0,           1,           1,    {S}},         // 53
    {SizeNoun,             2,           cycle(1, 2), 0,           1,           1,    {S, S}},      // 54
    {SizeNoun,             cycle(0, 2), any,         0,           1,           1,    {S, S}},      // 55
    {SizeNoun,             cycle(0, 3), any,         0,           1,           1,    {S, S}},      // 56
    {SizeNoun,             any,         any,         0,           1,           1,    {S, S}},      // 57
    {SizeNoun,             any,         any,         0,           1,           1,    {S, S}},      // 58
    {SizeNoun,             any,         any,         0,           1,           1,    {N}},         // 59
    {SizeNoun,             any,         any,         0,           1,           1,    {S, S}},      // 60
    {SizeNoun,             any,         any,         0,           1,           1,    {N, N}},      // 61
    {SizeNoun,             any,         any,         0,           1,           0.75, {S, S}},      // 62
    {SizeNoun,             any,         any,         0,           1,           0.75, {N, S}},      // 63
    {SizeNoun,             any,         any,         0,           1,           0.75, {N, S}},      // 64
    {ColourNoun,           2,           0,           1,           1,           1,    {C}, intro},  // 65
    {ColourNoun,           2,           0,           2,           1,           1,    {C}, intro},  // 66
    {ColourNoun,           2,           0,           cycle(1, 2), 1,           1,    {C}},         // 67
    {ColourNoun,           2,           0,           cycle(1, 2), 1,           1,    {C, C}},      // 68
    {ColourNoun,           2,           0,           cycle(1, 2), 1,           1,    {C, C, C}},   // 69
    {ColourNoun,           2,           0,           3,           1,           1,    {C}, intro},  // 70
    {ColourNoun,           2,           0,           cycle(1, 3), 1,           1,    {C}},         // 71
    {ColourNoun,           2,           0,           cycle(1, 3), 1,           1,    {C, C}},      // 72
    {ColourNoun,           2,           0,           cycle(1, 3), 1,           1,    {C, C, C}},   // 73
    {ColourNoun,           2,           0,           4,           1,           1,    {C}, intro},  // 74
    {ColourNoun,           2,           0,           cycle(2, 4), 1,           1,    {C}},         // 75
    {ColourNoun,           2,           0,           cycle(1, 4), 1,           1,    {C, C}},      // 76
    {ColourNoun,           1,           0,           cycle(1, 4), 1,           1,    {C, C}},      // 77
    {ColourNoun,           any,         0,           cycle(1, 4), 1,           1,    {C, C}},      // 78
    {ColourNoun,           any,         0,           any,         1,           1,    {N}},         // 79
    {ColourNoun,           any,         0,           any,         1,           1,    {C, N}},      // 80
    {ColourNoun,           any,         0,           any,         1,           1,    {C, N}},      // 81
    {ColourNoun,           any,         0,           any,         1,           1,    {C, C, N}},   // 82
    {ColourNoun,           any,         0,           any,         1,           1,    {C, N, N|C}}, // 83
    {NumberNoun,           2,           0,           0,           2,           0.68, {Q}, intro},  // 84
    {NumberNoun,           2,           0,           0,           3,           0.68, {Q}, intro},  // 85
    {NumberNoun,           2,           0,           0,           cycle(2, 3), 0.68, {Q}},         // 86
    {NumberNoun,           2,           0,           0,           cycle(2, 3), 0.68, {Q, Q}},      // 87
    {NumberNoun,           1,           0,           0,           2,           0.68, {Q}, intro},  // 88
    {NumberNoun,           1,           0,           0,           3,           0.68, {Q}, intro},  // 89
    {NumberNoun,           1,           0,           0,           cycle(2, 3), 0.68, {Q}},         // 90
    {NumberNoun,           1,           0,           0,           cycle(2, 3), 0.68, {Q, Q}},      // 91
    {NumberNoun,           3,           0,           0,           2,           0.68, {Q}, intro},  // 92
    {NumberNoun,           3,           0,           0,           3,           0.68, {Q}, intro},  // 93
    {NumberNoun,           3,           0,           0,           cycle(2, 3), 0.68, {Q}},         // 94
    {NumberNoun,           3,           0,           0,           cycle(2, 3), 0.68, {Q, Q}},      // 95
    {NumberNoun,           cycle(0, 4), 0,           0,           any,         0.68, {Q, Q}},      // 96
    {NumberNoun,           any,         0,           0,           any,         0.68, {Q, Q}},      // 97
    {NumberNoun,           any,         0,           0,           any,         0.68, {N}},         // 98
    {NumberNoun,           any,         0,           0,           any,         0.68, {Q, Q}},      // 99
    {NumberNoun,           any,         0,           0,           any,         0.68, {Q, N}},      // 100
    {NumberNoun,           any,         0,           0,           any,         0.68, {N, Q, N|Q}}, // 101
    {NumberNoun,           any,         0,           0,           any,         0.68, {N, Q, N|Q}}, // 102
    {SizeNoun,             any,         any,         0,           1,           0.68, {S, S}},      // 103
    {ColourNoun,           any,         0,           any,         1,           0.68, {C, C, C}},   // 104
    {SizeNounGiveMe,       any,         any,         0,           1,           0.68, {N, S}},      // 105
    {ColourNounGiveMe,     any,         0,           any,         1,           0.68, {C, N, N|C}}, // 106
    {SizeColourNoun,       any,         any,         any,         1,           0.68, {S}},         // 107
    {SizeColourNoun,       any,         any,         any,         1,           0.68, {C}},         // 108
    {SizeColourNoun,       any,         any,         any,         1,           0.68, {S, S}},      // 109
    {SizeColourNoun,       any,         any,         any,         1,           0.68, {C, C}},      // 110
    {SizeColourNoun,       any,         any,         any,         1,           0.68, {N, N}},      // 111
    {SizeColourNoun,       any,         any,         any,         1,           0.68, {C, S}},      // 112
    {SizeColourNoun,       any,         any,         any,         1,           0.68, {S, N, N}},   // 113
    {SizeColourNoun,       any,         any,         any,         1,           0.68, {S, S, C}},   // 114
    {SizeColourNoun,       any,         any,         any,         1,           0.68, {N, C, C}},   // 115
    {SizeColourNoun,       any,         any,         any,         1,           0.68, {C, S, N}},   // 116
    {NumberNounGiveMe,     any,         0,           0,           any,         0.68, {Q, Q}},      // 117
    {NumberNounGiveMe,     any,         0,           0,           any,         0.68, {N, Q, N|Q}}, // 118
    {NumberColourNoun,     any,         0,           any,         any,         0.75, {C}},         // 119
    {NumberColourNoun,     any,         0,           any,         any,         0.75, {Q}},         // 120
    {NumberColourNoun,     any,         0,           any,         any,         0.75, {C, C}},      // 121
    {NumberColourNoun,     any,         0,           any,         any,         0.75, {Q, Q}},      // 122
    {NumberColourNoun,     any,         0,           any,         any,         0.75, {N, N}},      // 123
    {NumberColourNoun,     any,         0,           any,         any,         0.75, {C, Q}},      // 124
    {NumberColourNoun,     any,         0,           any,         any,         0.68, {Q, N, N}},   // 125
    {NumberColourNoun,     any,         0,           any,         any,         0.68, {Q, Q, C}},   // 126
    {NumberColourNoun,     any,         0,           any,         any,         0.68, {N, C, C}},   // 127
    {NumberColourNoun,     any,         0,           any,         any,         0.68, {C, Q, N}},   // 128
    {NumberSizeNoun,       any,         any,         0,           any,         0.5,  {S}},         // 129
    {NumberSizeNoun,       any,         any,         0,           any,         0.5,  {Q}},         // 130
    {NumberSizeNoun,       any,         any,         0,           any,         0.5,  {S, S}},      // 131
    {NumberSizeNoun,       any,         any,         0,           any,         0.5,  {Q, Q}},      // 132
    {NumberSizeNoun,       any,         any,         0,           any,         0.5,  {N, N}},      // 133
    {NumberSizeNoun,       any,         any,         0,           any,         0.5,  {S, Q}},      // 134
    {NumberSizeNoun,       any,         any,         0,           any,         0.5,  {Q, N, N}},   // 135
    {NumberSizeNoun,       any,         any,         0,           any,         0.5,  {Q, Q, S}},   // 136
    {NumberSizeNoun,       any,         any,         0,           any,         0.5,  {S, S, Q}},   // 137
    {NumberSizeNoun,       any,         any,         0,           any,         0.5,  {S, Q, N}},   // 138
    {NumberSizeColourNoun, any,         any,         any,         any,         0.5,  {Q}},         // 139
    {NumberSizeColourNoun, any,         any,         any,         any,         0.5,  {C}},         // 140
    {NumberSizeColourNoun, any,         any,         any,         any,         0.5,  {S}},         // 141
    {NumberSizeColourNoun, any,         any,         any,         any,         0.5,  {Q, Q}},      // 142
    {NumberSizeColourNoun, any,         any,         any,         any,         0.5,  {C, C}},      // 143
    {NumberSizeColourNoun, any,         any,         any,         any,         0.5,  {S, S}},      // 144
    {NumberSizeColourNoun, any,         any,         any,         any,         0.5,  {N, N}},      // 145
    {NumberSizeColourNoun, any,         any,         any,         any,         0.5,  {N, Q}},      // 146
    {NumberSizeColourNoun, any,         any,         any,         any,         0.5,  {N, C}},      // 147
    {NumberSizeColourNoun, any,         any,         any,         any,         0.5,  {N, S}},      // 148
    {NumberSizeColourNoun, any,         any,         any,         any,         0.5,  {S, C}},      // 149
    {NumberSizeColourNoun, any,         any,         any,         any,         0.5,  {S, Q}},      // 150
    {NumberSizeColourNoun, any,         any,         any,         any,         0.5,  {Q, N, N}},   // 151
    {NumberSizeColourNoun, any,         any,         any,         any,         0.5,  {C, N, N}},   // 152
    {NumberSizeColourNoun, any,         any,         any,         any,         0.5,  {S, N, N}},   // 153
    {NumberSizeColourNoun, any,         any,         any,         any,         0.5,  {Q, C, C}},   // 154
    {NumberSizeColourNoun, any,         any,         any,         any,         0.5,  {S, C, C}},   // 155
    {NumberSizeColourNoun, any,         any,         any,         any,         0.5,  {Q, C, S}},   // 156
    {NumberSizeColourNoun, any,         any,         any,         any,         0.5,  {N, S, Q}},   // 157
}};
// clang-format on

} // namespace

// Returns a reference into a constant table that lasts until the program ends, so no copy is
// needed. A row has one to three decoys, which differ in features that its structure names: a
// SizeNoun row uses S and N but not C, because a picture that differed in colour alone would fit
// the phrase as well as the answer does. Letters joined by | describe one decoy, so {N, Q, N|Q} at
// level 101 makes three: another noun, another quantity, and one that differs in both.
const NounPhraseLevel& nounPhraseLevel(int level)
{
    // Levels count from 1 and the array from 0, so level 43, the first with a size, is at index
    // 42. For level 0 the index -1 converts to a huge unsigned number, and at() throws
    // std::out_of_range, as it does above lastNounPhraseLevel. That constant is also the size of
    // the array: surplus rows would not compile, but a missing one can go unnoticed and leave a
    // default row at the end. Inserting a row shifts the later levels, so the constant and the
    // numbers beside the rows must follow.
    return levels.at(level - 1);
}

} // namespace oskelund::phrases
