/*
 * Builds puzzles that ask how many pictures of one noun and colour are among others. The sought
 * pictures head the list of names, decoys fill it up to the total, and scatter then gives each a
 * random place. No decoy may match in both noun and colour, or the answer would be wrong. The
 * question puts noun and colour into the word order of the language.
 */
#include "games/LevelTable.h"
#include "games/numbers/Cards.h"
#include "games/numbers/Counting.h"
#include "games/numbers/Range.h"
#include "games/numbers/Scatter.h"
#include "games/phrases/Picker.h"
#include "language/Grammar.h"
#include "language/Korean.h"

namespace oskelund::numbers {
namespace {

// Exactly the places in manyPlaces: 4 + 6 + 6 + 6. A higher number would ask scatter for more
// places than there are.
constexpr int mostPictures = 22;
constexpr int fill = mostPictures; // as many decoys as there is room for

struct Level {
    int lastLevel;
    Range targets;
    int decoys;
};

// clang-format off
constexpr Level levels[] = {
    // last level, targets, decoys
    {1,  {1, 2}, 1},    {2,  {1, 2}, 2},    {3,  {1, 2}, 3},    {4,  {1, 2}, 4},    {5,  {1, 2}, 5},
    {6,  {1, 2}, 6},    {7,  {1, 2}, 7},    {8,  {2, 3}, 7},    {10, {2, 4}, 8},    {11, {3, 4}, 9},
    {12, {3, 5}, 9},    {13, {3, 6}, 10},   {14, {3, 7}, 11},   {15, {3, 7}, 12},   {16, {3, 7}, 13},
    {17, {3, 7}, 14},   {18, {3, 7}, 15},   {19, {3, 7}, 16},   {20, {3, 7}, 17},   {23, {3, 7}, fill},
    {24, {1, 3}, fill}, {25, {2, 4}, fill}, {26, {2, 5}, fill}, {28, {2, 6}, fill}, {30, {2, 7}, fill},
};
// clang-format on

constexpr int firstLevelOfAnyNoun = 22;
// From firstLevelOfAnyNoun until here the noun varies from puzzle to puzzle, but the decoys still
// share it and differ in colour alone.
constexpr int firstLevelOfMixedNouns = 24;

// Starts after grey, so the sought colour is never grey and decoy can fall back on it.
constexpr Range colours{phrases::grey + 1, phrases::colourCount - 1};
constexpr double pictureScale = 0.5;

// Nine places, used for up to seven pictures.
constexpr PlaceRow fewPlaces[] = {{{689, 373}, 310, 3}, {{844, 653}, 310, 3}, {{689, 933}, 310, 3}};
constexpr PlaceRow manyPlaces[] = {
    {{479, 223}, 310, 4}, {{324, 503}, 310, 6}, {{169, 783}, 310, 6}, {{324, 1063}, 310, 6}};

QString thingPicture(int noun, int colour)
{
    return phrases::pictureName({.noun = noun, .colour = colour});
}

// Shares either the noun or the colour with what is sought.
QString decoy(int noun, int colour, bool mixedNouns, Random& random)
{
    // The draw may hit the sought noun again; the decoy must then differ in colour.
    const int decoyNoun = mixedNouns ? random.below(phrases::portableNounCount) : noun;
    if (decoyNoun != noun)
        return thingPicture(decoyNoun, colour);
    const int decoyColour = colours.draw(random);
    // Drawing the sought colour gives grey instead, so the noun and colour never both match.
    return thingPicture(noun, decoyColour == colour ? phrases::grey : decoyColour);
}

QStringList question(int noun, int colour, Language language)
{
    using enum Language;
    const QString number = QString::number(noun);
    const QString ending = modifierFormBasedOnGender(language, true, noun);
    // German colours take "_e" here, whatever the noun's ending.
    const QString coloured = "colr_" + QString::number(colour) + (language == DE ? "_e" : ending);
    const QString howMany = "_how_many";
    switch (useLang(language)) {
    case ES:
    case PT:
    case IT: return {howMany + ending, "nopl_" + number, coloured};
    case FR:
    case AR: return {howMany, "nopl_" + number, coloured};
    case RU: return {howMany, coloured, "nouh_" + number};
    case FA: return {howMany, "nosp_" + number, coloured};
    case KR:
        return {coloured, "noun_" + number, postpositionForSubject(language, WordList::Nouns, noun),
                howManyInCountingUnit(language, noun)};
    default: return {howMany, coloured, "nopl_" + number};
    }
}

} // namespace

Puzzle SelectiveAttentionGenerator::generate(const PuzzleContext& context, Random& random,
                                             const PictureDatabase& pictures)
{
    const Level& level = rowFor(levels, context.level);
    const int noun = context.level >= firstLevelOfAnyNoun ? random.below(phrases::portableNounCount) : ball;
    const int colour = colours.draw(random);
    const int answer = level.targets.draw(random);
    // The cap cuts decoys and never targets: with an answer of 5 and fill, 5 + 22 becomes 22,
    // which leaves 17 decoys.
    const int total = std::min(answer + level.decoys, mostPictures);

    QStringList names(answer, thingPicture(noun, colour));
    while (names.size() < total)
        names << decoy(noun, colour, context.level >= firstLevelOfMixedNouns, random);

    const auto places = total < manyPictures ? std::span<const PlaceRow>(fewPlaces) : manyPlaces;
    // All pictures take the size of the sought noun's picture, decoys of other nouns included. The
    // answer cards run from 1 to 8, which covers the highest target in the table, 7.
    return {
        .background = imageFile(countBackground),
        .fixed = scatter(names, phrases::pictureSize({noun}, pictures), pictureScale, places, random),
        .pieces = answerCards(attentionCards, 1, answer, countTarget),
        .instruction = words(question(noun, colour, context.language)),
    };
}

} // namespace oskelund::numbers
