/*
 * Sets the difficulty of the reading and writing games level by level, and finds the row that a
 * level plays. A row fixes the phrase structure, the rule for the noun, the value of the drilled
 * word and the number of decoys. It serves the levels after the previous row up to its own, so the
 * rows have to stay in rising order. For languages that skip number phrases, literacyLevel() also
 * walks back through the same table, so what stands before a number row decides what those
 * languages play instead.
 */
#include "games/literacy/LiteracyLevels.h"

#include "games/LevelTable.h"

namespace oskelund::literacy {
namespace {

using enum NounRule;
using enum phrases::Structure;
using enum phrases::Word;

// Leaves the drilled value to chance, with two exceptions. In a SizePair row the value goes in
// turn all the same, since chooseValue() tests for the pair first. In a row that drills the noun
// the value is not read at all, because the noun comes from the noun rule alone.
constexpr int drawn = LiteracyLevel::drawn;
// Steps through the values with the puzzle number, from the lowest that a phrase uses, and starts
// again after the last. For Number, puzzle 0 shows 1 and puzzle 1 shows 2. Like drawn it is
// negative, so it cannot be mistaken for a real value, which is 0 or more.
constexpr int inTurn = LiteracyLevel::inTurn;
// Fills the last column, movesPicture, which is false where a row leaves it out. Such a row needs
// a structure of one word and no decoys, because the word card then stands still and a single
// picture is dealt as the piece. Of the two generators only Reading looks at this column.
constexpr bool picture = true;

// clang-format off
const std::vector<LiteracyLevel> readingLevels = {
    // last structure           noun       value   decoys drilled
    {  1, SingleNoun,           FirstFive, drawn,  0,     Noun, picture},
    {  2, SingleNoun,           FirstFive, drawn,  0,     Noun},
    {  3, SingleNoun,           FirstFive, drawn,  1,     Noun},
    {  4, SingleNoun,           FirstFive, drawn,  2,     Noun},
    {  5, SingleNoun,           FirstFive, drawn,  3,     Noun},
    {  6, SingleNoun,           FirstFive, drawn,  4,     Noun},
    {  7, SingleNoun,           LastFive,  drawn,  0,     Noun, picture},
    {  8, SingleNoun,           LastFive,  drawn,  0,     Noun},
    {  9, SingleNoun,           LastFive,  drawn,  1,     Noun},
    { 10, SingleNoun,           LastFive,  drawn,  2,     Noun},
    { 11, SingleNoun,           LastFive,  drawn,  3,     Noun},
    { 12, SingleNoun,           LastFive,  drawn,  4,     Noun},
    { 14, SingleNoun,           AnyNoun,   drawn,  5,     Noun},
    { 15, SingleColour,         AllTen,    1,      0,     Colour, picture},
    { 16, SingleColour,         AllTen,    1,      0,     Colour},
    { 17, SingleColour,         AllTen,    2,      0,     Colour, picture},
    { 18, SingleColour,         AllTen,    2,      0,     Colour},
    { 19, SingleColour,         AllTen,    3,      0,     Colour, picture},
    { 20, SingleColour,         AllTen,    3,      0,     Colour},
    { 21, SingleColour,         AllTen,    4,      0,     Colour, picture},
    { 22, SingleColour,         AllTen,    4,      0,     Colour},
    { 23, SingleColour,         AllTen,    drawn,  1,     Colour},
    { 24, SingleColour,         AllTen,    drawn,  2,     Colour},
    { 25, SingleColour,         AllTen,    drawn,  3,     Colour},
    { 26, SingleColour,         AllTen,    drawn,  4,     Colour},
    { 27, ColourNoun,           AllTen,    drawn,  0,     Colour},
    { 28, ColourNoun,           AllTen,    drawn,  2,     Colour},
    { 29, ColourNoun,           AllTen,    drawn,  4,     Colour},
    { 30, SingleSize,           AllTen,    1,      0,     Size, picture},
    { 31, SingleSize,           AllTen,    1,      0,     Size},
    { 32, SingleSize,           AllTen,    2,      0,     Size, picture},
    { 33, SingleSize,           AllTen,    2,      0,     Size},
    { 34, SingleSize,           SizePair,  drawn,  1,     Size},
    { 35, SingleSize,           SizePair,  drawn,  2,     Size},
    { 36, SingleSize,           SizePair,  drawn,  3,     Size},
    { 37, SingleSize,           SizePair,  drawn,  4,     Size},
    { 38, SizeNoun,             SizePair,  drawn,  0,     Size},
    { 39, SizeNoun,             SizePair,  drawn,  2,     Size},
    { 40, SizeNoun,             AllTen,    drawn,  4,     Size},
    { 41, SizeNoun,             AllTen,    drawn,  10,    Size},
    { 42, ColourNoun,           AllTen,    drawn,  4,     Colour},
    { 43, ColourNoun,           AllTen,    drawn,  10,    Colour},
    { 44, SingleNumber,         AllTen,    1,      0,     Number, picture},
    { 45, SingleNumber,         AllTen,    1,      0,     Number},
    { 46, SingleNumber,         AllTen,    2,      0,     Number, picture},
    { 47, SingleNumber,         AllTen,    2,      0,     Number},
    { 48, SingleNumber,         AllTen,    3,      0,     Number, picture},
    { 49, SingleNumber,         AllTen,    3,      0,     Number},
    { 50, SingleNumber,         AllTen,    inTurn, 2,     Number},
    { 51, SingleNumber,         AllTen,    inTurn, 3,     Number},
    { 52, SingleNumber,         AllTen,    inTurn, 4,     Number},
    { 53, SingleNumber,         AllTen,    inTurn, 5,     Number},
    { 54, NumberNoun,           AllTen,    drawn,  0,     Number},
    { 55, NumberNoun,           AllTen,    drawn,  2,     Number},
    { 56, NumberNoun,           AllTen,    drawn,  4,     Number},
    { 57, NumberNoun,           AllTen,    drawn,  10,    Number},
    { 58, SizeColourNoun,       AllTen,    drawn,  0,     Colour},
    { 59, SizeColourNoun,       AllTen,    drawn,  3,     Colour},
    { 62, SizeColourNoun,       AllTen,    drawn,  9,     Colour},
    { 63, NumberColourNoun,     AllTen,    drawn,  0,     Colour},
    { 64, NumberColourNoun,     AllTen,    drawn,  3,     Colour},
    { 67, NumberColourNoun,     AllTen,    drawn,  9,     Colour},
    { 68, NumberSizeNoun,       AllTen,    drawn,  0,     Colour},
    { 69, NumberSizeNoun,       AllTen,    drawn,  3,     Colour},
    { 72, NumberSizeNoun,       AllTen,    drawn,  9,     Colour},
    { 74, NumberSizeColourNoun, AllTen,    drawn,  0,     Colour},
    { 76, NumberSizeColourNoun, AllTen,    drawn,  2,     Colour},
    { 79, NumberSizeColourNoun, AllTen,    drawn,  8,     Colour},
    { 80, SinglePrep,           FirstFive, 0,      0,     Prep},
    { 81, NoModifiers,          FirstFive, 0,      0,     Prep},
    { 82, SinglePrep,           FirstFive, 1,      0,     Prep},
    { 83, NoModifiers,          FirstFive, 1,      0,     Prep},
    { 84, SinglePrep,           FirstFive, 2,      0,     Prep},
    { 85, NoModifiers,          FirstFive, 2,      0,     Prep},
    { 86, SinglePrep,           FirstFive, 3,      0,     Prep},
    { 87, NoModifiers,          FirstFive, 3,      0,     Prep},
    { 88, NoModifiers,          FirstFive, drawn,  0,     Prep},
    { 89, NoModifiers,          FirstFive, drawn,  3,     Prep},
    { 91, NoModifiers,          FirstFive, drawn,  9,     Prep},
    { 92, PrepColour,           FirstFive, drawn,  0,     Prep},
    { 93, PrepColour,           FirstFive, drawn,  2,     Prep},
    { 94, PrepColour,           FirstFive, drawn,  8,     Prep},
    { 95, PrepSize,             FirstFive, drawn,  0,     Prep},
    { 96, PrepSize,             FirstFive, drawn,  2,     Prep},
    { 97, PrepSize,             FirstFive, drawn,  8,     Prep},
    { 98, ColourOfPlace,        FirstFive, drawn,  0,     Prep},
    { 99, ColourOfPlace,        FirstFive, drawn,  2,     Prep},
    {100, ColourOfPlace,        FirstFive, drawn,  8,     Prep},
};

// Words plus decoys have to come to a number that writingLayout.cardCentres lists, 1 to 6 or 8, or
// the lookup in dealOf() throws. SizeNoun with six decoys makes 2 + 6 = 8 cards, and
// SizeAndBothColours with two makes 6 + 2 = 8. The decoys are cut from the other words of the
// drilled kind followed by the nouns, so a row must not ask for more than those provide. Where the
// level numbers jump, the later row covers the gap: level 4 plays the row of level 5.
const std::vector<LiteracyLevel> writingLevels = {
    // last structure           noun       value  decoys drilled
    {  1, SingleNoun,           FirstFive, drawn, 0,     Noun},
    {  2, SingleNoun,           FirstFive, drawn, 1,     Noun},
    {  3, SingleNoun,           FirstFive, drawn, 2,     Noun},
    {  5, SingleNoun,           FirstFive, drawn, 3,     Noun},
    {  6, SingleNoun,           LastFive,  drawn, 0,     Noun},
    {  7, SingleNoun,           LastFive,  drawn, 1,     Noun},
    {  8, SingleNoun,           LastFive,  drawn, 2,     Noun},
    { 10, SingleNoun,           LastFive,  drawn, 3,     Noun},
    { 12, SingleNoun,           AnyNoun,   drawn, 3,     Noun},
    { 13, ColourNoun,           AllTen,    drawn, 0,     Colour},
    { 14, ColourNoun,           AllTen,    drawn, 2,     Colour},
    { 15, ColourNoun,           AllTen,    drawn, 4,     Colour},
    { 16, SizeNoun,             SizePair,  drawn, 0,     Size},
    { 17, SizeNoun,             SizePair,  drawn, 2,     Size},
    { 18, SizeNoun,             AllTen,    drawn, 4,     Size},
    { 19, SizeNoun,             AllTen,    drawn, 6,     Size},
    { 20, NumberNoun,           AllTen,    drawn, 0,     Number},
    { 21, NumberNoun,           AllTen,    drawn, 2,     Number},
    { 22, NumberNoun,           AllTen,    drawn, 4,     Number},
    { 23, NumberNoun,           AllTen,    drawn, 6,     Number},
    { 24, SizeColourNoun,       AllTen,    drawn, 0,     Colour},
    { 25, SizeColourNoun,       AllTen,    drawn, 3,     Colour},
    { 28, SizeColourNoun,       AllTen,    drawn, 5,     Colour},
    { 29, NumberColourNoun,     AllTen,    drawn, 0,     Colour},
    { 30, NumberColourNoun,     AllTen,    drawn, 3,     Colour},
    { 33, NumberColourNoun,     AllTen,    drawn, 5,     Colour},
    { 34, NumberSizeNoun,       AllTen,    drawn, 0,     Colour},
    { 35, NumberSizeNoun,       AllTen,    drawn, 3,     Colour},
    { 38, NumberSizeNoun,       AllTen,    drawn, 5,     Colour},
    { 40, NumberSizeColourNoun, AllTen,    drawn, 0,     Colour},
    { 42, NumberSizeColourNoun, AllTen,    drawn, 2,     Colour},
    { 45, NumberSizeColourNoun, AllTen,    drawn, 4,     Colour},
    { 46, SinglePrep,           FirstFive, 0,     0,     Prep},
    { 47, NoModifiers,          FirstFive, 0,     0,     Prep},
    { 48, SinglePrep,           FirstFive, 1,     0,     Prep},
    { 49, NoModifiers,          FirstFive, 1,     0,     Prep},
    { 50, SinglePrep,           FirstFive, 2,     0,     Prep},
    { 51, NoModifiers,          FirstFive, 2,     0,     Prep},
    { 52, SinglePrep,           FirstFive, 3,     0,     Prep},
    { 53, NoModifiers,          FirstFive, 3,     0,     Prep},
    { 54, NoModifiers,          FirstFive, drawn, 0,     Prep},
    { 55, NoModifiers,          FirstFive, drawn, 3,     Prep},
    { 57, NoModifiers,          FirstFive, drawn, 5,     Prep},
    { 58, PrepColour,           FirstFive, drawn, 0,     Prep},
    { 59, PrepColour,           FirstFive, drawn, 2,     Prep},
    { 60, PrepColour,           FirstFive, drawn, 4,     Prep},
    { 61, PrepSize,             FirstFive, drawn, 0,     Prep},
    { 62, PrepSize,             FirstFive, drawn, 2,     Prep},
    { 63, PrepSize,             FirstFive, drawn, 4,     Prep},
    { 64, ColourOfPlace,        FirstFive, drawn, 0,     Prep},
    { 65, ColourOfPlace,        FirstFive, drawn, 2,     Prep},
    { 67, ColourOfPlace,        FirstFive, drawn, 4,     Prep},
    { 70, BothColours,          FirstFive, drawn, 0,     Prep},
    { 73, BothColours,          FirstFive, drawn, 3,     Prep},
    { 76, SizeAndBothColours,   FirstFive, drawn, 0,     Prep},
    { 80, SizeAndBothColours,   FirstFive, drawn, 2,     Prep},
};
// clang-format on

bool countsObjects(const LiteracyLevel& row)
{
    // Holds for a number drilled alone as well as for one inside a longer phrase, so both groups
    // of rows are skipped.
    return mentions(row.structure, Number);
}

// Their number phrases need more slots than there are, or a noun form that has no card.
bool skipsNumbers(Language language)
{
    // Chinese and Korean add a classifier or a counter. NumberSizeColourNoun then has five words
    // instead of four, and the writing row with four decoys would need nine cards, which the
    // layout does not list. The Arabic orders are no longer than the English ones, so for Arabic
    // it is the noun form that matters.
    return language == Language::CN || language == Language::KR || language == Language::AR;
}

} // namespace

// The row belongs to a table that lives as long as the program, so callers may hold on to the
// reference. When number phrases are skipped the row can end below the level asked for, so its
// lastLevel does not tell which level is being played.
const LiteracyLevel& literacyLevel(GameType type, int level, Language language)
{
    // A pointer rather than a reference, because the loop below has to move to earlier rows. That
    // works only on the element inside the table, not on a copy of it. Any type other than Reading
    // gets the writing table.
    const LiteracyLevel* row = &rowFor(type == GameType::Reading ? readingLevels : writingLevels, level);
    // Ends because the first row of both tables is SingleNoun, which has no number. A number row
    // at the top would send the pointer out of the table. Reading level 50 in Korean goes back
    // past rows 50 to 44 and stops at row 43, ColourNoun with ten decoys. Writing level 30 stops
    // at row 28, SizeColourNoun with five.
    while (skipsNumbers(language) && countsObjects(*row))
        --row;
    return *row;
}

} // namespace oskelund::literacy
