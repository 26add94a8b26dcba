/*
 * Makes a puzzle of two sides and three signs, of which the one that is true between them belongs
 * in the middle. Each side is drawn as a value together with the pictures that express it, so the
 * comparison needs only the values and the display only the pictures. Both sides draw
 * independently from the same range, so equality comes up by chance.
 */
#include "games/numbers/Comparison.h"

#include "games/LevelTable.h"
#include "games/numbers/Cards.h"
#include "games/numbers/Range.h"

namespace oskelund::numbers {
namespace {

// The order matters: show() treats everything before Numbers as animals, and everything after it
// as three cards on a side.
enum class Structure { OneAnimal, TwoAnimals, AnyAnimals, Numbers, Sums, Differences };
using enum Structure;

struct Level {
    int lastLevel;
    Structure structure;
    Range digits;
};

// clang-format off
constexpr Level levels[] = {
    // last level, what is compared, the size of a group or a drawn number
    {1,  OneAnimal,   {1, 3}},   {2,  OneAnimal,   {2, 5}},   {3,  OneAnimal,   {3, 7}},
    {4,  OneAnimal,   {5, 9}},
    {5,  TwoAnimals,  {2, 5}},   {6,  TwoAnimals,  {3, 7}},   {7,  TwoAnimals,  {5, 9}},
    {8,  AnyAnimals,  {2, 5}},   {9,  AnyAnimals,  {3, 7}},   {10, AnyAnimals,  {5, 9}},
    {11, Numbers,     {1, 3}},   {12, Numbers,     {2, 5}},   {13, Numbers,     {2, 7}},
    {14, Numbers,     {3, 9}},   {15, Numbers,     {3, 10}},  {16, Numbers,     {5, 12}},
    {17, Numbers,     {5, 19}},  {18, Numbers,     {10, 19}}, {19, Numbers,     {11, 29}},
    {20, Numbers,     {11, 39}}, {21, Numbers,     {21, 39}}, {22, Numbers,     {21, 49}},
    {23, Numbers,     {21, 59}}, {24, Numbers,     {31, 69}}, {25, Numbers,     {31, 99}},
    {26, Sums,        {1, 3}},   {27, Sums,        {2, 5}},   {28, Sums,        {2, 7}},
    {29, Sums,        {3, 9}},   {30, Sums,        {3, 10}},  {31, Sums,        {5, 12}},
    {32, Sums,        {5, 19}},  {33, Sums,        {10, 19}}, {34, Sums,        {11, 29}},
    {35, Sums,        {11, 39}}, {36, Sums,        {21, 39}}, {37, Sums,        {21, 49}},
    {38, Sums,        {21, 59}}, {39, Sums,        {31, 69}},
    {40, Differences, {1, 3}},   {41, Differences, {2, 5}},   {42, Differences, {2, 7}},
    {43, Differences, {3, 9}},   {44, Differences, {3, 10}},  {45, Differences, {5, 12}},
    {46, Differences, {5, 19}},  {47, Differences, {10, 19}}, {48, Differences, {11, 29}},
    {49, Differences, {11, 39}}, {50, Differences, {21, 49}},
};
// clang-format on

constexpr double rightSideShift = 1100;
// Fewer than the animals drawn at random, as here the puzzle number goes round them.
constexpr int animalsInTurn = 12;
constexpr int animalsAtRandom = 13;

// The value is what the pictures amount to, not how many there are: 4 + 3 has the value 7 and
// three pictures.
struct Side {
    int value;
    QStringList pictures;
};

// `animal` matters only for OneAnimal and TwoAnimals. In the animal levels the range must stay
// within 1 to 9, since every animal needs a place in sidePlaces().
Side drawSide(const Level& level, int animal, Random& random)
{
    const auto draw = [&] { return level.digits.draw(random); };
    const int value = draw();
    switch (level.structure) {
    case Numbers: return {value, {numberCard(value)}};
    case Sums: {
        const int added = draw();
        return {value + added, {numberCard(value), signCard(Sign::Plus), numberCard(added)}};
    }
    case Differences: {
        // The drawn value is the difference itself, so it is never negative: 5 and 3 are shown as
        // 8 - 3. The larger number can reach twice the end of the range, 98 at level 50, and the
        // cards end at 100.
        const int taken = draw();
        return {value, {numberCard(value + taken), signCard(Sign::Minus), numberCard(taken)}};
    }
    default: {
        QStringList group;
        // For AnyAnimals each picture is drawn anew, so that a group may mix kinds and only its
        // size counts.
        while (group.size() < value)
            group << "flex_a" + QString::number(level.structure == AnyAnimals ? random.below(animalsAtRandom)
                                                                              : animal);
        return {value, group};
    }
    }
}

// The centres of the left side's pictures.
std::vector<QPointF> sidePlaces(int count)
{
    // Indexed by count - 1, so the count must be from 1 to 9. Five pictures stand as a row of
    // three above a row of two.
    static const std::vector<int> rowLengths[largestGroup] = {{1},    {2},       {3},       {2, 2},   {3, 2},
                                                              {3, 3}, {2, 3, 2}, {3, 2, 3}, {3, 3, 3}};
    // Chosen by the number of rows, as the columns below are by the length of the row, which keeps
    // each arrangement centred.
    static const std::vector<double> rowYs[] = {{790}, {600, 900}, {520, 790, 1060}};
    static const std::vector<double> columnXs[] = {{550}, {450, 700}, {270, 520, 770}};

    const std::vector<int>& rows = rowLengths[count - 1];
    std::vector<QPointF> places;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (const double x : columnXs[rows[row] - 1])
            places.emplace_back(x, rowYs[rows.size() - 1][row]);
    }
    return places;
}

// The sizes here are larger than the pictures', which lifts each side level with the place of the sign.
void show(const Side& side, Structure structure, double shift, Puzzle& puzzle)
{
    const QSize size = structure < Numbers ? QSize(210, 210) : QSize(330, 330);
    const double scale = structure <= Numbers ? 1 : 0.55;
    int index = 0;
    // The places come row by row and from left to right, so three cards read as number, sign,
    // number.
    for (const QPointF place : sidePlaces(int(side.pictures.size())))
        puzzle.fixed.push_back(fixedCard(side.pictures[index++], place + QPointF(shift, 0), scale, size));
}

} // namespace

Puzzle ComparisonGenerator::generate(const PuzzleContext& context, Random& random, const PictureDatabase&)
{
    const Level& level = rowFor(levels, context.level);
    // An offset from 1 to 10 is never a full round of 12, so the second animal always differs from
    // the first. Zero gives both sides the same one.
    const int otherAnimal = level.structure == TwoAnimals ? random.between(1, 10) : 0;
    const Side left = drawSide(level, context.puzzleNumber % animalsInTurn, random);
    const Side right = drawSide(level, (context.puzzleNumber + otherAnimal) % animalsInTurn, random);

    const QStringList signs{signCard(Sign::Greater), signCard(Sign::Less), signCard(Sign::Same)};
    // An index into `signs`, so the two orders must agree: 7 against 4 gives 0, the sign for
    // greater.
    const int correct = left.value > right.value ? 0 : left.value < right.value ? 1 : 2;
    Puzzle puzzle{
        .background = imageFile(comparisonBackground),
        .pieces = choices(comparisonCards, signs, correct, comparisonTarget, comparisonSignSize),
    };
    show(left, level.structure, 0, puzzle);
    show(right, level.structure, rightSideShift, puzzle);
    return puzzle;
}

} // namespace oskelund::numbers
