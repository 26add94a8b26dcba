/*
 * Shows the hollow picture of a toy and asks for the toy itself among one to five candidates. The
 * level's row supplies the rules and says whether the toys are scaled down, which together with
 * the number of decoys fixes the arrangement on the stage. The toy drawn first is used three
 * times: for the hollow picture, for the first piece and for the name in the instruction, whose
 * wording depends on the level and the language.
 */
#include "games/categories/WoodenToys.h"

#include "games/categories/Builders.h"
#include "games/categories/Layout.h"
#include "language/Grammar.h"

namespace oskelund::categories {
namespace {

struct Row {
    // A scaled-down row needs two to four decoys and a full-size row at most three, the counts for
    // which the arrangements have entries.
    bool scaledDown;
    Rule target;
    // In row 24 the third decoy, =nx=, has the toy's colour and orientation, another size, and an
    // animal that none of the pictures before it shows.
    std::vector<Rule> decoys;
};

// clang-format off
// The categories are colour, animal, size and orientation.
const std::map<int, Row> rows = {
    // level small target  decoys
    {  1, {false, "??00", {}}},
    {  2, {false, "??00", {"xx=="}}},
    {  3, {false, "??00", {"x==="}}},
    {  4, {false, "??00", {"=x=="}}},
    {  5, {false, "???0", {"==x="}}},
    {  6, {false, "??0?", {"===x"}}},
    {  8, {false, "??00", {"xx==", "nn=="}}},
    {  9, {false, "??00", {"x===", "n==="}}},
    { 10, {false, "??00", {"=x==", "=n=="}}},
    { 11, {true,  "???0", {"==x=", "==n="}}},
    { 12, {false, "??0?", {"===x", "===n"}}},
    { 14, {false, "??00", {"x===", "=x=="}}},
    { 15, {true,  "???0", {"x===", "==x="}}},
    { 16, {false, "??0?", {"x===", "===x"}}},
    { 17, {true,  "???0", {"=x==", "==x="}}},
    { 18, {false, "??0?", {"=x==", "===x"}}},
    { 19, {true,  "????", {"==x=", "===x"}}},
    { 21, {false, "??00", {"xx==", "nn==", "nn=="}}},
    { 22, {false, "??00", {"x===", "n===", "n==="}}},
    { 23, {false, "??00", {"=x==", "=n==", "=n=="}}},
    { 24, {true,  "???0", {"==x=", "==n=", "=nx="}}},
    { 25, {false, "??0?", {"===x", "===n", "n==x"}}},
    { 27, {false, "??00", {"x===", "=x==", "xx=="}}},
    { 28, {true,  "???0", {"x===", "==x=", "x=x="}}},
    { 29, {false, "??0?", {"x===", "===x", "x==x"}}},
    { 30, {true,  "???0", {"=x==", "==x=", "=xx="}}},
    { 31, {false, "??0?", {"=x==", "===x", "=x=x"}}},
    { 32, {true,  "????", {"==x=", "===x", "==xx"}}},
    { 34, {true,  "???0", {"x===", "=x==", "==x="}}},
    { 35, {true,  "??0?", {"x===", "=x==", "===x"}}},
    { 36, {true,  "?0??", {"x===", "==x=", "===x"}}},
    { 37, {true,  "0???", {"=x==", "==x=", "===x"}}},
    { 39, {true,  "??00", {"xx==", "nn==", "nn==", "nn=="}}},
    { 40, {true,  "??00", {"x===", "n===", "n===", "n==="}}},
    { 41, {true,  "??00", {"=x==", "=n==", "=n==", "=n=="}}},
    { 42, {true,  "???0", {"==x=", "==n=", "=nx=", "=nx="}}},
    { 43, {true,  "??0?", {"===x", "===n", "n==x", "n==x"}}},
    { 45, {true,  "???0", {"x===", "=x==", "==x=", "xxx="}}},
    { 46, {true,  "??0?", {"x===", "=x==", "===x", "xx=x"}}},
    { 47, {true,  "????", {"x===", "==x=", "===x", "x=xx"}}},
    { 48, {true,  "????", {"=x==", "==x=", "===x", "=xxx"}}},
    { 49, {true,  "????", {"x===", "=x==", "==x=", "===x"}}},
    // Variants that only mixed levels use.
    {111, {false, "???0", {"==x=", "==n="}}},
    {112, {true,  "??0?", {"===x", "===n"}}},
    {115, {true,  "??00", {"x===", "==x="}}},
};

// Each level here lacks a row of its own, and each number in its list needs one. The level played
// still decides the name: row 8 names only the animal at level 8, but the colour too when level 13
// uses it.
const MixedLevels mixedLevels = {
    { 7, { 2,   3,  4,   5,   6}},
    {13, { 8,   9, 10, 111, 112}},
    {20, {14, 115, 16,  17,  18}},
    {26, {21,  22, 23,  24,  25}},
    {33, {27,  28, 29,  30,  31}},
    {38, {34,  35, 36,  37}},
    {44, {39,  40, 41,  42,  43}},
    {50, {45,  46, 47,  48,  49}},
};

// Holds one candidate place more than there are decoys, for the toy itself.
struct Arrangement {
    QPointF example;
    Places candidates;
};

// By the number of decoys.
const std::map<int, Arrangement> fullSizeArrangements = {
    {0, {layout::exampleBesideFew,  {{1520, 768}}}},
    {1, {layout::exampleBesideFew,  {{1520, 400}, {1520, 1100}}}},
    {2, {layout::exampleBesideMany, {{1120, 400}, {1720, 768}, {1120, 1100}}}},
    {3, {layout::exampleBesideMany, {{1120, 400}, {1120, 1100}, {1720, 400}, {1720, 1100}}}},
};

const std::map<int, Arrangement> scaledDownArrangements = {
    {2, {layout::exampleScaledDown, {{1200, 520}, {1800, 888}, {1200, 1220}}}},
    {3, {layout::exampleScaledDown, {{1200, 520}, {1200, 1220}, {1800, 520}, {1800, 1220}}}},
    {4, {layout::exampleScaledDown, {{1200, 420}, {1200, 1320}, {1500, 888}, {1800, 420}, {1800, 1320}}}},
};
// clang-format on

constexpr double scaleDownFactor = 0.75;
constexpr int firstColourLevel = 10;

// Returns the clips in the order in which the words come. For an animal numbered 4 that is anim_4
// alone below level 10; from level 10 on, EN gives the colour and then anml_4, while FA gives
// ansp_4 and then the colour.
QStringList toyName(const PictureRow& toy, int level, Language language)
{
    const int animal = woodenToyAnimals.at(toy.categories[1]);
    const auto animalClip = [animal](const char* form) { return form + QString::number(animal); };
    if (level < firstColourLevel)
        return {animalClip("anim_")};

    // The ending comes from modifierAnimals, which is given the animal as well as the language, so
    // the animal has to be known before the colour clip can be named.
    const QString colour = "colr_" + QString::number(woodenToyColours.at(toy.categories[0])) +
                           modifierAnimals(language, false, animal, Case::Named);
    // A case sets both the word order and the prefix of the animal clip, so a language added to a
    // group takes over both.
    switch (useLang(language)) {
        using enum Language;
    case EN:
    case DE: return {colour, animalClip("anml_")};
    case KR:
    case RU:
    case CN: return {colour, animalClip("anim_")};
    case FA: return {animalClip("ansp_"), colour};
    default: return {animalClip("anim_"), colour};
    }
}

} // namespace

Puzzle woodenToysPuzzle(const PuzzleContext& context, const Picker& picker, Random& random)
{
    const Row& row = levelRow(rows, mixedLevels, context);
    const int decoys = int(row.decoys.size());
    const Arrangement& places = (row.scaledDown ? scaledDownArrangements : fullSizeArrangements).at(decoys);
    const double scale = row.scaledDown ? scaleDownFactor : 1;
    const PictureRow toy = picker.pick(row.target);
    // Used twice: the hollow picture stands here and the toy's target is the same point, so the
    // two coincide.
    const QPointF example = centredAt(places.example, toy.size);
    // Made on a copy, as replace() changes a string in place and the toy's own file is still
    // needed for its piece.
    const QString hollow = QString(toy.file).replace("wood", "woho");

    Puzzle puzzle{
        .background = imageFile(decoys <= 1 ? layout::fewToysBackground : layout::manyToysBackground),
        .fixed = {{.file = hollow, .topLeft = example, .scale = scale}},
        .pieces = scatter(picker.withDecoys(toy, row.decoys), places.candidates, random, scale),
        .instruction = words(toyName(toy, context.level, context.language)),
    };
    // withDecoys lists the toy first, and this relies on scatter keeping that order.
    puzzle.pieces.front().target = example;
    return puzzle;
}

} // namespace oskelund::categories
