/*
 * Holds the data behind the sorting games: the pictures of each, its attributes, its scales and a
 * course that says what to sort by on which level. themeOf looks a game up in a map, and
 * Sorting.cpp reads the result. The courses and scales stand above the map because it is built
 * from them, and objects in one source file are initialised from top to bottom. In each row of
 * counts the sorted attribute has 1, as a larger number would let one bin run on into the values
 * of the other.
 */
#include "games/sorting/Themes.h"

#include <map>

namespace oskelund::sorting {
namespace {

// clang-format off
// Each course lists: first level, sorted attributes, counts level by level; and lastly its rotation.

namespace objects {
// These are the positions of the attributes in a row of counts, in the rotation, in the theme's
// attribute list and among the '#' signs of its picture name. A new order here has to be carried
// through all of them. The same goes for the enums below.
enum { Shape, Size, Colour, Number };
// A run that lists counts needs a row for each level until the next run starts, or at() throws in
// taskFor: the run from 1 has six rows because the next begins at 7. Each row of a rotation
// multiplies to 12, such as 1 x 3 x 4 x 1, so a mixed level has 24 pieces whichever attribute
// comes up.
const Course course = {{
    { 1, {Shape},       {{1, 2, 1, 1}, {1, 3, 1, 1}, {1, 2, 2, 1}, {1, 3, 2, 1}, {1, 2, 3, 1}, {1, 3, 3, 1}}},
    { 7, {Colour},      {{3, 1, 1, 1}, {4, 1, 1, 1}, {5, 1, 1, 1}, {2, 2, 1, 1}, {3, 2, 1, 1}, {4, 2, 1, 1},
                         {5, 2, 1, 1}, {2, 3, 1, 1}, {3, 3, 1, 1}, {4, 3, 1, 1}}},
    {17, {Shape, Colour}},
    {18, {Size},        {{3, 1, 1, 1}, {4, 1, 1, 1}, {5, 1, 1, 1}, {2, 1, 2, 1}, {3, 1, 2, 1}, {4, 1, 2, 1},
                         {5, 1, 2, 1}, {2, 1, 3, 1}, {3, 1, 3, 1}, {4, 1, 3, 1}, {2, 1, 4, 1}, {3, 1, 4, 1}}},
    {30, {Shape, Size, Colour}},
    {32, {Number},      {{2, 1, 1, 1}, {3, 1, 1, 1}, {4, 1, 1, 1}, {5, 1, 1, 1}, {4, 1, 2, 1}, {4, 1, 3, 1}}},
    {38, {Shape, Size, Colour, Number}},
}, {{{1, 3, 4, 1}, {4, 1, 3, 1}, {4, 3, 1, 1}, {4, 1, 3, 1}}}};
} // namespace objects

namespace animals {
enum { Colour, Animal, Size, Orientation };
// Two neighbouring runs may sort by the same attribute. Level 16 is entry 8 of the run from 8 and
// shows 10 animals in each bin, the most that one digit can tell apart; level 17 starts afresh
// with 2 animals in 2 sizes.
const Course course = {{
    { 1, {Animal},      {{1, 1, 2, 1}, {1, 1, 3, 1}, {2, 1, 2, 1}, {2, 1, 3, 1}, {3, 1, 1, 1}, {3, 1, 2, 1},
                         {3, 1, 3, 1}}},
    { 8, {Colour},      {{1, 2, 1, 1}, {1, 3, 1, 1}, {1, 4, 1, 1}, {1, 5, 1, 1}, {1, 6, 1, 1}, {1, 7, 1, 1},
                         {1, 8, 1, 1}, {1, 9, 1, 1}, {1, 10, 1, 1}}},
    {17, {Colour},      {{1, 2, 2, 1}, {1, 3, 2, 1}, {1, 4, 2, 1}, {1, 5, 2, 1}, {1, 6, 2, 1}}},
    {22, {Colour, Animal}},
    {23, {Size},        {{1, 2, 1, 1}, {1, 3, 1, 1}, {1, 4, 1, 1}, {1, 5, 1, 1}, {2, 1, 1, 1}, {2, 2, 1, 1},
                         {2, 3, 1, 1}, {3, 1, 1, 1}, {3, 2, 1, 1}, {4, 1, 1, 1}}},
    {33, {Size},        {{4, 3, 1, 1}}},
    {34, {Colour, Animal, Size}},
    {36, {Orientation}, {{1, 2, 1, 1}, {1, 3, 1, 1}, {1, 4, 1, 1}, {1, 5, 1, 1}}},
    {40, {Colour, Animal, Size, Orientation}},
}, {{{1, 6, 1, 2}, {3, 1, 2, 2}, {2, 6, 1, 1}, {4, 3, 1, 1}}}};
} // namespace animals

namespace insects {
enum { Colour, Insect, Pattern, Orientation };
// Levels 2 and 3 share the row {1, 1, 3, 1}, and levels 26 and 27 share {4, 3, 1, 1}. The repeats
// hold their places: without one, the later rows of the run would each move down a level and its
// last level would have none.
const Course course = {{
    { 1, {Insect},      {{1, 1, 2, 1}, {1, 1, 3, 1}, {1, 1, 3, 1}, {2, 1, 2, 1}, {2, 1, 3, 1}, {3, 1, 3, 1}}},
    { 7, {Colour},      {{1, 3, 1, 1}, {1, 4, 1, 1}, {1, 5, 1, 1}, {1, 3, 2, 1}, {1, 4, 2, 1}, {1, 5, 2, 1},
                         {1, 3, 3, 1}, {1, 4, 3, 1}}},
    {15, {Colour, Insect}},
    {16, {Pattern},     {{1, 3, 1, 1}, {1, 4, 1, 1}, {1, 5, 1, 1}, {2, 2, 1, 1}, {2, 3, 1, 1}, {2, 4, 1, 1},
                         {3, 2, 1, 1}, {3, 3, 1, 1}, {3, 4, 1, 1}, {4, 2, 1, 1}, {4, 3, 1, 1}, {4, 3, 1, 1}}},
    {28, {Colour, Insect, Pattern}},
    {30, {Orientation}, {{1, 2, 1, 1}, {1, 3, 1, 1}, {1, 4, 1, 1}, {1, 5, 1, 1}, {1, 2, 2, 1}, {1, 3, 2, 1},
                         {1, 4, 2, 1}, {1, 5, 2, 1}}},
    {38, {Colour, Insect, Pattern, Orientation}},
}, {{{1, 3, 2, 2}, {3, 1, 2, 2}, {4, 3, 1, 1}, {4, 3, 1, 1}}}};
} // namespace insects

// Elephants, trains and butterflies. The part is the ear, the windows or the wing pattern.
namespace wholes {
enum { Colour, Shape, Orientation, Part };
// Three games share this course, so a change alters the levels of them all. Level 14 takes entry 5
// of the run from 9, {3, 2, 1, 1}: 3 colours in 2 shapes, or 6 pieces in each bin.
const Course course = {{
    { 1, {Colour},      {{1, 2, 1, 1}, {1, 3, 1, 1}, {1, 1, 2, 1}, {1, 2, 2, 1}, {1, 3, 2, 1}, {1, 1, 2, 2},
                         {1, 2, 2, 2}, {1, 3, 2, 2}}},
    { 9, {Orientation}, {{1, 2, 1, 1}, {1, 3, 1, 1}, {1, 2, 1, 2}, {1, 3, 1, 2}, {2, 2, 1, 1}, {3, 2, 1, 1},
                         {3, 3, 1, 1}, {3, 1, 1, 2}, {2, 2, 1, 2}, {3, 2, 1, 2}}},
    {19, {Shape},       {{1, 1, 1, 2}, {1, 1, 1, 3}, {1, 1, 2, 1}, {1, 1, 2, 2}, {1, 1, 2, 3}, {2, 1, 1, 2},
                         {3, 1, 1, 2}, {3, 1, 1, 3}}},
    {27, {Colour, Shape, Orientation}},
    {30, {Part},        {{1, 2, 1, 1}, {1, 3, 1, 1}, {2, 2, 1, 1}, {3, 2, 1, 1}, {3, 3, 1, 1}, {2, 2, 2, 1},
                         {3, 2, 2, 1}, {2, 3, 2, 1}}},
    {38, {Colour, Shape, Orientation, Part}},
}, {{{1, 2, 2, 3}, {2, 1, 2, 3}, {3, 2, 1, 2}, {2, 3, 2, 1}}}};
} // namespace wholes

// An animal with a vehicle.
namespace pairs {
enum { Animal, Colour, Position, Vehicle };
// Levels 24 and 25 take their three attributes in turn by puzzle number: 0 sorts by Animal with
// {1, 2, 3, 2}, 1 by Colour with {2, 1, 3, 2}, 2 by Position with {3, 2, 1, 2}, and 3 begins again
// with Animal.
const Course course = {{
    { 1, {Animal},      {{1, 1, 2, 1}, {1, 2, 1, 1}, {1, 2, 2, 1}, {1, 3, 1, 1}, {1, 3, 2, 1}}},
    { 6, {Colour},      {{2, 1, 1, 1}, {3, 1, 1, 1}, {2, 1, 2, 1}, {3, 1, 2, 1}, {3, 1, 2, 1}, {1, 1, 3, 2},
                         {2, 1, 3, 2}, {3, 1, 2, 2}}},
    {14, {Animal, Colour}},
    {15, {Position},    {{2, 1, 1, 1}, {3, 1, 1, 1}, {2, 2, 1, 1}, {2, 3, 1, 1}, {3, 2, 1, 1}, {3, 3, 1, 1},
                         {2, 2, 1, 2}, {2, 3, 1, 2}, {3, 2, 1, 2}}},
    {24, {Animal, Colour, Position}},
    {26, {Vehicle},     {{2, 1, 1, 1}, {3, 1, 1, 1}, {2, 2, 1, 1}, {3, 2, 1, 1}, {3, 3, 1, 1}, {2, 2, 2, 1},
                         {2, 3, 2, 1}, {3, 2, 2, 1}}},
    {34, {Animal, Colour, Position, Vehicle}},
}, {{{1, 2, 3, 2}, {2, 1, 3, 2}, {3, 2, 1, 2}, {3, 2, 2, 1}}}};
} // namespace pairs
// clang-format on

constexpr Scales usualScales{0.8, 0.7, 0.6};

// Only the word for the part differs among the attributes of the three games. It is joined to
// "_sort_by_" for the instruction, so "window_shape" needs a clip called "_sort_by_window_shape".
Theme wholesTheme(PictureTable table, const char* name, const char* partWord)
{
    return {table,
            name,
            {{{"color", 0, 2}, {"shape", 0, 2}, {"orientation", 0, 1}, {partWord, 0, 2, 5}}},
            usualScales,
            wholes::course};
}

// The name needs three '#' signs for animal, colour and position and a fourth for the vehicle, in
// that order, because binFiles fills them from left to right.
Theme pairsTheme(PictureTable table, const char* name)
{
    return {table,
            name,
            {{{"animal", 0, 2}, {"color", 0, 2}, {"animal_position", 0, 2}, {"vehicle", 0, 2, 5}}},
            usualScales,
            pairs::course};
}

using enum GameType;
using enum PictureTable;

// clang-format off
const std::map<GameType, Theme> themes = {
    {SortObjects,     {Lang, "lang_####", {{{"shape", 0, 4}, {"size", 1, 2}, {"color", 1, 4}, {"number", 1, 2}}},
                       {0.5, 0.4, 0.33}, objects::course}},
    {SortAnimals,     {Wood, "wood_####", {{{"color", 0, 4}, {"animal", 0, 9}, {"size", 1, 2}, {"orientation", 0, 2}}},
                       {0.5, 0.44, 0.38}, animals::course}},
    {SortInsects,     {Bugs, "bugs_####", {{{"color", 0, 4}, {"animal", 0, 4}, {"body_pattern", 0, 2}, {"orientation", 0, 1}}},
                       usualScales, insects::course}},
    {SortElephants,   wholesTheme(Elph, "elph_###00_5#555", "the_ear_shape")},
    {SortTrains,      wholesTheme(Tran, "tran_###00_5#777", "window_shape")},
    {SortButterflies, wholesTheme(Butr, "butr_###00_5#555", "body_pattern")},
    {SortOnUnder,     pairsTheme(Otop, "otop_###_#65")},
    {SortFrontBehind, pairsTheme(Toys, "toys_###_#65")},
};
// clang-format on

} // namespace

// The map is constant and lasts until the program ends, so a generator can keep the reference.
// at() throws std::out_of_range for a game that has no theme.
const Theme& themeOf(GameType type)
{
    return themes.at(type);
}

} // namespace oskelund::sorting
