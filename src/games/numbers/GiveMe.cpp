/*
 * Builds the puzzles that ask for a number of balls or for a digit. The level's row gives the kind
 * of card, the range of the digit and the number of decoys. The right number stays at the front of
 * the list from withNeighbours through to the pieces, where it alone receives a target. Chance
 * enters through the digit, the side of the decoys and the shuffled places. The request is spoken
 * up to a certain level, after which only the hint shows the number.
 */
#include "games/numbers/GiveMe.h"

#include "games/LevelTable.h"
#include "games/Placement.h"
#include "games/numbers/Cards.h"
#include "games/numbers/Range.h"
#include "games/phrases/PhraseLayout.h"
#include "language/Grammar.h"
#include "language/Korean.h"

namespace oskelund::numbers {
namespace {

using enum Face;
using enum Language;

// With equal ends in digits, generate takes that digit without drawing. The decoys may be 3 at
// most, because cardPlaces has no more than four places.
struct Level {
    int lastLevel;
    Face face;
    Range digits;
    int decoys;
};

constexpr Range only(int digit)
{
    return {digit, digit};
}

constexpr Range upTo(int digit)
{
    return {1, digit};
}

// Each number is introduced alone and then mixed with the smaller ones.
// clang-format off
constexpr Level levels[] = {
    // last level, cards, number, decoys
    {1,  Balls, only(1), 0},
    {2,  Balls, only(2), 0}, {3,  Balls, upTo(2), 1},
    {4,  Balls, only(3), 0}, {5,  Balls, upTo(3), 1}, {6,  Balls, upTo(3), 2},
    {7,  Balls, only(4), 0}, {8,  Balls, upTo(4), 1}, {9,  Balls, upTo(4), 2}, {10, Balls, upTo(4), 3},
    {11, Balls, only(5), 0}, {12, Balls, upTo(5), 1}, {13, Balls, upTo(5), 2}, {14, Balls, upTo(5), 3},
    {15, Balls, only(6), 2}, {16, Balls, upTo(6), 1}, {17, Balls, upTo(6), 2}, {18, Balls, upTo(6), 3},
    {19, Balls, only(6), 0},
    {20, Balls, only(7), 0}, {21, Balls, upTo(7), 1}, {22, Balls, upTo(7), 2}, {23, Balls, upTo(7), 3},
    {24, Balls, only(8), 2}, {25, Balls, upTo(8), 1}, {26, Balls, upTo(8), 2}, {27, Balls, upTo(8), 3},
    {28, Balls, only(9), 0}, {29, Balls, upTo(9), 1}, {30, Balls, upTo(9), 2}, {34, Balls, upTo(9), 3},
    {35, Digits, only(1), 0},
    {36, Digits, only(2), 0}, {37, Digits, upTo(2), 1},
    {38, Digits, only(3), 0}, {39, Digits, upTo(3), 1}, {40, Digits, upTo(3), 2},
    {41, Digits, only(4), 0}, {42, Digits, upTo(4), 1}, {43, Digits, upTo(4), 2}, {44, Digits, upTo(4), 3},
    {45, Digits, only(5), 1}, {46, Digits, upTo(5), 1}, {47, Digits, upTo(5), 2}, {48, Digits, upTo(5), 3},
    {49, Digits, only(6), 0}, {50, Digits, upTo(6), 1}, {51, Digits, upTo(6), 2}, {52, Digits, upTo(6), 3},
    {53, Digits, only(7), 0}, {54, Digits, upTo(7), 1}, {55, Digits, upTo(7), 2}, {56, Digits, upTo(7), 3},
    {57, Digits, only(8), 0}, {58, Digits, upTo(8), 1}, {59, Digits, upTo(8), 2}, {60, Digits, upTo(8), 3},
    {61, Digits, only(9), 0}, {62, Digits, upTo(9), 1}, {63, Digits, upTo(9), 2}, {68, Digits, upTo(9), 3},
    {69, Balls, upTo(9), 3}, {70, Digits, upTo(9), 3}, {71, Balls, upTo(9), 3}, {72, Digits, upTo(9), 3},
};
// clang-format on

// Above it the number is not spoken, and must be counted from the hint.
constexpr int lastSpokenLevel = 68;

// This point is where the card's foot stands, while the hint's point below is its top left corner
// and is used as it is.
constexpr QPointF targetFoot{450, 925};
constexpr QPointF hintTopLeft{370, 60};

// The count includes the right card, so it is the number of decoys plus one. The caller reads one
// place for each card.
std::vector<QPointF> cardPlaces(int count)
{
    switch (count) {
    case 1: return {{1520, 768}};
    case 2: return {{1520, 400}, {1520, 1100}};
    case 3: return {{1100, 400}, {1720, 768}, {1100, 1100}};
    default: return {{1100, 400}, {1100, 1100}, {1720, 400}, {1720, 1100}};
    }
}

// The digit, then its neighbours towards the middle of 1-9. The first of them may lie on the other side.
std::vector<int> withNeighbours(int digit, int decoys, Random& random)
{
    // The digit must stay first, since generate gives the target to the first piece.
    std::vector<int> numbers{digit};
    if (decoys == 0)
        return numbers;
    // Digits below 5 take their decoys upwards, the others downwards, so that up to three of them
    // stay within 1-9.
    const int inward = digit < 5 ? 1 : -1;
    // The ends of the range have no neighbour on the outer side, so they are one-sided without
    // regard to the draw.
    const bool oneSided = random.below(3) == 0 || digit == 1 || digit == largestGroup;
    if (!oneSided)
        numbers.push_back(digit - inward);
    // With three decoys, 4 gives 4, 5, 6, 7 when one-sided and 4, 3, 5, 6 otherwise; 7 gives 7, 6,
    // 5, 4 or 7, 8, 6, 5. A decoy may exceed the level's own digits: at level 3, 2 can appear
    // beside 3.
    for (int distance = 1; std::ssize(numbers) <= decoys; ++distance)
        numbers.push_back(digit + inward * distance);
    return numbers;
}

QStringList ballsRequest(const QString& giveMe, int count, Language language)
{
    const QString numeral =
        "numb_" + QString::number(count) + numberGenderEndingBasedOnNoun(language, count, ball, Case::GiveMe);
    const QString balls = (count == 1 ? "noun_2" : "nopl_2") + nounFormBasedOnNumber(language, count, true);
    switch (language) {
    // Count and noun are a single clip here, so the numeral and noun built above are not used.
    case AR: return {giveMe, "balls_" + QString::number(count)}; // "كرة واحدة", "ثلاث كرات"
    // The noun keeps its singular clip for every count, and the request comes last.
    case FA: return {numeral, "noun_2", giveMe};
    case CN: return {giveMe, numeral, "clas_2", balls};
    case KR:
        return {"noun_2", "numn_" + QString::number(count), countingUnit(language, ball),
                postpositionForObjectAfterCountingUnit(language, ball), giveMe};
    default: return {giveMe, numeral, balls};
    }
}

QStringList digitRequest(const QString& giveMe, int digit, Language language)
{
    const QString numeral = "numb_" + QString::number(digit);
    // Tested before the switch, so the Romance languages never reach its default, which has no
    // article.
    if (isRomance(language))
        return {giveMe, "the_s_m", "_digi", numeral};
    switch (language) {
    case EN:
    case AR: return {giveMe, "the", "_digi", numeral};
    case DE: return {giveMe, "the_p", numeral};
    case FA: return {"_digi", numeral, giveMe};
    case KR: return {"_digi", numeral, postpositionForObject(language, WordList::Digits, digit), giveMe};
    default: return {giveMe, "_digi", numeral};
    }
}

QStringList request(const PuzzleContext& context, Face face, int digit)
{
    // This clip does not name the number, so the digit and the kind of card play no part in it.
    if (context.level > lastSpokenLevel)
        return {"_countAndGiveMeThisNumber"};
    // The openings take turns with the puzzle number and start again after the last one.
    const QString giveMe = "inpl_" + QString::number(context.puzzleNumber % phrases::openingCount);
    return face == Balls ? ballsRequest(giveMe, digit, context.language)
                         : digitRequest(giveMe, digit, context.language);
}

} // namespace

Puzzle GiveMeGenerator::generate(const PuzzleContext& context, Random& random, const PictureDatabase&)
{
    const Level& level = rowFor(levels, context.level);
    int digit = level.digits.first;
    // A level with a single digit leaves m_prevDigit alone. The next mixed level therefore avoids
    // the digit last drawn, not the one just introduced.
    if (level.digits.last != digit)
        digit = m_prevDigit = random.betweenAvoiding(digit, level.digits.last, m_prevDigit);

    // A card is offered alone only once.
    const int decoys = context.firstInLevel ? level.decoys : std::max(level.decoys, 1);
    // From the second puzzle of level 1 on, decoys is 1 and the numbers are 1 and 2, on the two
    // places for a pair.
    const std::vector<int> numbers = withNeighbours(digit, decoys, random);
    std::vector<QPointF> places = cardPlaces(decoys + 1);
    // The places are shuffled and not the numbers, which keeps the right card in front while its
    // position varies.
    random.shuffle(places);

    // The hint shows the same number with another face: tallies for cards with balls, fingers for
    // cards with digits. Matching the pictures alone is thus not enough.
    Puzzle puzzle{
        .background = imageFile(phrases::roomyPlace.background),
        .fixed = {{imageFile(numberCard(digit, level.face == Balls ? Tallies : Fingers)), hintTopLeft}},
        .instruction = words(request(context, level.face, digit)),
    };
    for (int card = 0; card <= decoys; ++card) {
        puzzle.pieces.push_back(
            {imageFile(numberCard(numbers[card], level.face)), centredAt(places[card], cardSize)});
    }
    // Only the right card has a target set here; the decoys are left with the default.
    puzzle.pieces.front().target = standingAt(targetFoot, cardSize);
    puzzle.pieces.front().targetScale = phrases::standTargetScale;
    return puzzle;
}

} // namespace oskelund::numbers
