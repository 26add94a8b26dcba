/*
 * Scatters a number of pictures over the scene and asks for the card with their count. The level
 * gives a range of families and a range of counts. The nouns of the phrase games and the animals
 * share one numbering, and the number drawn from it decides which of two helpers makes the
 * pictures. The highest range of counts forms a crowd, with its own places, scale and run of
 * answer cards.
 */
#include "games/LevelTable.h"
#include "games/numbers/Cards.h"
#include "games/numbers/Counting.h"
#include "games/numbers/Range.h"
#include "games/numbers/Scatter.h"
#include "games/phrases/Picker.h"

namespace oskelund::numbers {
namespace {

// After the nouns 0-9.
constexpr int animalFamily = phrases::nounCount;
constexpr int animalCount = 20;

constexpr Range balls{ball, ball};
// Relies on the portable nouns coming first in the numbering.
constexpr Range smallThings{0, phrases::portableNounCount - 1};
constexpr Range allThings{0, phrases::nounCount - 1};
constexpr Range animals{animalFamily, animalFamily};

// The first answer card of the early levels, and of the late ones.
constexpr int smallestCount = 3;
// Also the mark of a crowd. Either run needs ten cards at most: 3 to 12, or 11 to 20.
constexpr int smallestCrowd = 11;

struct Level {
    int lastLevel;
    Range families;
    Range count;
};

// clang-format off
constexpr Level levels[] = {
    // last level, pictures, how many
    {1,  balls,       {3, 4}},  {2,  balls,       {3, 5}},  {3,  balls,       {3, 6}},
    {4,  smallThings, {3, 4}},  {5,  smallThings, {3, 5}},  {6,  smallThings, {3, 6}},
    {7,  allThings,   {3, 4}},  {8,  allThings,   {3, 5}},  {9,  allThings,   {3, 6}},
    {10, allThings,   {3, 7}},  {11, allThings,   {3, 8}},  {12, allThings,   {3, 9}},
    {13, allThings,   {3, 10}},
    {14, animals,     {3, 4}},  {15, animals,     {3, 5}},  {16, animals,     {3, 6}},
    {17, animals,     {3, 7}},  {18, animals,     {3, 8}},  {19, animals,     {3, 10}},
    {21, animals,     {3, 9}},  {22, animals,     {3, 11}}, {23, animals,     {3, 12}},
    {25, animals,     {4, 12}}, {27, animals,     {5, 12}}, {29, animals,     {6, 12}},
    {30, animals,     {7, 12}},
    {50, animals,     {11, 20}},
};
// clang-format on

constexpr PlaceRow fewPlaces[] = {{{627, 373}, 330, 3}, {{792, 653}, 330, 3}, {{627, 933}, 330, 3}};
// Each row starts half a step further left than the one above and has one place more, which makes
// 12 in all, the largest count outside the crowd.
constexpr PlaceRow morePlaces[] = {{{627, 373}, 330, 3}, {{462, 653}, 330, 4}, {{297, 933}, 330, 5}};
// With 21 places there is room for the largest crowd of 20.
constexpr PlaceRow crowdPlaces[] = {
    {{494, 306}, 260, 4}, {{364, 536}, 260, 5}, {{234, 766}, 260, 6}, {{364, 996}, 260, 6}};

std::span<const PlaceRow> placesFor(int count)
{
    return count < manyPictures ? fewPlaces : morePlaces;
}

std::vector<FixedPicture> scatteredThings(int noun, int count, Random& random,
                                          const PictureDatabase& pictures)
{
    // One scale for each noun, so a further noun needs an entry here too.
    constexpr std::array scaleByNoun = {0.4, 0.5, 0.55, 0.45, 0.35, 0.3, 0.3, 0.3, 0.3, 0.3};
    QStringList names;
    // The colours go round in turn, so the things to count are alike in all but colour.
    for (int index = 0; index < count; ++index)
        names << phrases::pictureName({noun, phrases::Large, index % phrases::colourCount});
    // One size serves the whole set, as noun and size are the same throughout.
    const QSize size = phrases::pictureSize({noun, phrases::Large}, pictures);
    return scatter(names, size, scaleByNoun[noun], placesFor(count), random);
}

std::vector<FixedPicture> scatteredAnimals(int count, bool crowd, Random& random)
{
    constexpr QSize size(150, 150);
    QStringList names;
    for (const int animal : random.indexes(animalCount, count))
        names << "flex_a" + QString::number(animal);
    // The crowd has closer places, and therefore smaller pictures.
    return crowd ? scatter(names, size, 0.75, crowdPlaces, random)
                 : scatter(names, size, 0.95, placesFor(count), random);
}

} // namespace

Puzzle CountEverythingGenerator::generate(const PuzzleContext& context, Random& random,
                                          const PictureDatabase& pictures)
{
    const Level& level = rowFor(levels, context.level);
    const int family = level.families.draw(random);
    const int count = level.count.draw(random);
    // Judged by the level's range, not by the number drawn: at level 22, with 3 to 11, a count of
    // 11 is no crowd and its cards still begin at 3. The run of cards thus tells nothing about the
    // answer.
    const bool crowd = level.count.first >= smallestCrowd;
    return {
        .background = imageFile(countBackground),
        .fixed = family == animalFamily ? scatteredAnimals(count, crowd, random)
                                        : scatteredThings(family, count, random, pictures),
        .pieces = answerCards(countCards, crowd ? smallestCrowd : smallestCount, count, countTarget),
        .instruction = words({context.language == Language::DE ? "_countEverythingAndGiveMeThisNumber"
                                                               : "_countAndGiveMeThisNumber"}),
    };
}

} // namespace oskelund::numbers
