/*
 * Deals puzzles of one number game and reads them back from picture names, positions and spoken
 * clips, so the expected answer is worked out apart from the code that made the puzzle. Levels up
 * to 72 ask for a marked card, and from 73 an equation stands in three columns with one number
 * missing. Successive calls of next() on one Visit form a sequence, so tests of first appearances
 * or turns depend on the order and number of calls. The last tests call the speech and card
 * functions directly.
 */
#include "Reading.h"
#include "games/numbers/ArithmeticLevels.h"
#include "games/numbers/Equation.h"

#include <set>

namespace oskelund::test {
namespace {

using namespace numbers;
using enum Language;

constexpr int mentalMath = 12;

QString operationOf(const Puzzle& puzzle)
{
    // Drops a fixed prefix of 19 characters. What is left must be one of the keys plus, minus,
    // mult or divide that the equation test looks up, so renaming the backgrounds breaks that
    // lookup.
    return baseName(puzzle.background).mid(19);
}

int coversOf(const Puzzle& puzzle)
{
    return int(std::ranges::count(puzzle.fixed, FixedPicture::Role::Cover, &FixedPicture::role));
}

TEST(GiveMe, TheHintAndTheRequestNameTheMarkedCard)
{
    forEachPuzzle(mentalMath, EN, 8, [](const PuzzleContext& context, const Puzzle& puzzle) {
        if (context.level > 72)
            return;
        const Piece card = marked(puzzle);
        const QString number = QString::number(answerOf(puzzle));
        // Levels 1 to 34, 69 and 71 use the pair numb_o and numb_t, the others numb_n and numb_h.
        // An answer of 5 at level 40 thus expects numb_n5 on the card and numb_h5 as the first
        // fixed picture.
        const bool balls = context.level <= 34 || context.level == 69 || context.level == 71;
        EXPECT_EQ(baseName(card.file), (balls ? "numb_o" : "numb_n") + number);
        EXPECT_EQ(baseName(puzzle.fixed.at(0).file), (balls ? "numb_t" : "numb_h") + number);
        // From level 69 the number must not be heard, so only the fixed picture gives it away.
        EXPECT_EQ(spoken(puzzle).contains("numb_" + number), context.level <= 68);
        // Targets are top-left corners, so the expected one is the point (450, 925) moved back by
        // 256 and 512.
        EXPECT_EQ(*card.target, QPointF(450 - 256, 925 - 512));
    });
}

TEST(GiveMe, DecoysAreNeighboursAndACardIsOfferedAloneOnlyOnce)
{
    std::set<QString> dealt;
    Visit visit(mentalMath, 64);
    // The sets must be equal, so there have to be enough draws for each of the 16 hands to turn
    // up, not just for no other hand to appear.
    for (int index = 0; index < 300; ++index) {
        QString numbers;
        for (const Piece& piece : visit.next().pieces)
            numbers += QString::number(numberOn(piece.file));
        dealt.insert(numbers);
    }
    // Each hand is a run of four consecutive numbers with its order kept: 4356 holds 3 to 6 and
    // 2134 holds 1 to 4.
    EXPECT_EQ(dealt, (std::set<QString>{"1234", "2345", "2134", "3456", "3245", "4567", "4356", "5432",
                                        "5643", "6543", "6754", "7654", "7865", "8765", "8976", "9876"}));

    // Both calls must go to the same Visit, because the second puzzle has two cards only as the
    // successor of the first.
    Visit first(mentalMath, 1);
    EXPECT_EQ(first.next().pieces.size(), 1u);
    EXPECT_EQ(first.next().pieces.size(), 2u);
}

TEST(GiveMe, RequestsFollowEachLanguage)
{
    const std::tuple<Language, int, QString> cases[] = {
        {EN, 1, "inpl_2 numb_1 noun_2"},
        {ES, 1, "inpl_2 numb_1_f noun_2"},
        {RU, 15, "inpl_2 numb_6 nopl_2_myachey"},
        {CN, 2, "inpl_2 numb_2counting clas_2 nopl_2"},
        {AR, 4, "inpl_2 balls_3"}, // "ثلاث كرات": the numeral and its noun in one
        {FA, 4, "numb_3 noun_2 inpl_2"},
        {KR, 4, "noun_2 numn_3 counting_unit_thing post_object_du inpl_2"}, // 공 세 개를
        {EN, 45, "inpl_2 the _digi numb_5"},
        {CA, 45, "inpl_2 the_s_m _digi numb_5"},
        {DE, 45, "inpl_2 the_p numb_5"},
        {RU, 45, "inpl_2 _digi numb_5"},
        {FA, 45, "_digi numb_5 inpl_2"},
        {KR, 45, "_digi numb_5 post_object_du inpl_2"},
    };
    for (const auto& [language, level, request] : cases) {
        Visit visit(mentalMath, level, language);
        // Set before next() so that every row gets the same request clip, inpl_2, and the rows
        // differ only by language and level.
        visit.context.puzzleNumber = 6;
        EXPECT_EQ(spoken(visit.next()), request);
    }
}

TEST(Arithmetic, TheMarkedCardCompletesTheEquationAndTheBallsAgree)
{
    forEachPuzzle(mentalMath, EN, 40, [](const PuzzleContext& context, const Puzzle& puzzle) {
        if (context.level < 73)
            return;
        // Starts with the marked card at the centre of its gap, so the answer takes part in the
        // sum like a printed number.
        std::map<int, int> byColumn{{gapOf(puzzle).x(), answerOf(puzzle)}};
        for (const FixedPicture& card : puzzle.fixed) {
            if (card.role == FixedPicture::Role::Cover)
                continue;
            const int number = numberOn(card.file);
            // emplace keeps an entry that is already there and returns it. The first picture in a
            // column therefore sets its number, and each later one, cards and balls alike, must
            // show the same.
            EXPECT_EQ(byColumn.emplace(centreOf(card.topLeft, card.scale).x(), number).first->second, number);
        }
        const double a = byColumn.at(565);
        const double b = byColumn.at(1035);
        // Doubles make an uneven division fail instead of being rounded down: 7 / 2 gives 3.5,
        // which no card can equal.
        const std::map<QString, double> results{
            {"plus", a + b}, {"minus", a - b}, {"mult", a * b}, {"divide", a / b}};
        EXPECT_EQ(results.at(operationOf(puzzle)), byColumn.at(1500));
        EXPECT_GE(numberOn(puzzle.pieces.front().file), 1);
        EXPECT_LE(numberOn(puzzle.pieces.back().file), 100);
    });
}

// The rows sample levels where the help changes. From 73 to 79 to 106 the groups of balls go from
// 3 to 2 to 0 while the largest answer grows from 3 to 4 to 9, and at 106 a cover has appeared.
TEST(Arithmetic, LevelsWithdrawTheirHelp)
{
    using enum Task;
    // level, task, largest answer, last product, cards, groups of balls, covers
    const std::tuple<int, Task, int, int, int, int, int> cases[] = {
        {73, Add, 3, 0, 9, 3, 0},
        {79, Add, 4, 0, 9, 2, 0},
        {106, Add, 9, 0, 9, 0, 1},
        {110, FindTerm, 3, 0, 9, 0, 0},
        {158, Subtract, 9, 0, 9, 0, 2},
        {159, AnyOfTwo, 9, 0, 9, 0, 2},
        {176, Add, 12, 0, 12, 0, 1},
        {218, FindTerm, 50, 0, 21, 0, 0},
        {226, Multiply, 0, 5, 21, 0, 1},
        {253, Multiply, 0, 79, 21, 0, 2},
        {254, AnyOfThree, 50, 60, 21, 0, 2},
        {264, FindFactor, 0, 15, 10, 0, 0},
        {267, Divide, 0, 5, 10, 0, 0},
        {305, InTurn, 10, 10, 21, 0, 0},
        {328, InTurn, 100, 79, 21, 0, 1},
        {500, InTurn, 100, 108, 21, 0, 2},
    };
    for (const auto& expected : cases) {
        const int number = std::get<0>(expected);
        const ArithmeticLevel level = arithmeticLevel(number);
        // The level number goes into the tuple as well, so a failing comparison shows which row it
        // belongs to.
        EXPECT_EQ(std::tuple(number, level.task, level.maxAnswer, level.products.last, level.answerCards,
                             level.ballGroups, level.covered),
                  expected);
    }
}

TEST(Arithmetic, NothingIsCoveredForADeafStudent)
{
    Visit visit(mentalMath, 77);
    EXPECT_EQ(coversOf(visit.next()), 2);
    // Takes effect on the next puzzle of the same visit, so one level gives two covers before and
    // none after.
    visit.context.deafStudent = true;
    EXPECT_EQ(coversOf(visit.next()), 0);
}

TEST(Arithmetic, OnlyTheTopLevelsTakeTheOperationsInTurn)
{
    Visit visit(mentalMath, 300);
    QString turns;
    for (int index = 0; index < 25; ++index)
        turns += operationOf(visit.next()).left(2) + ' ';
    // The first run is one shorter than the rest, as if puzzles were counted from 1 and the count
    // divided by five: 1 to 4 add, 5 to 9 subtract, and 20 to 24 add again.
    EXPECT_EQ(turns, "pl pl pl pl mi mi mi mi mi mu mu mu mu mu di di di di di pl pl pl pl pl mi ");

    // The counter wraps to 0 after 57, while a level just below the top ones reports no counter.
    visit.context.arithmeticCounter = 57;
    EXPECT_EQ(visit.next().nextArithmeticCounter, 0);
    EXPECT_FALSE(Visit(mentalMath, 299).next().nextArithmeticCounter);
}

TEST(Arithmetic, SpeechPosesTheQuestionWithoutItsAnswer)
{
    using enum Sign;
    // An equation lists its sign, two operands and result. A final true makes the second operand
    // the unknown, so 3 times 4 is 12 is asked with 3 and 12 and the 4 is left out; otherwise the
    // result stays unsaid.
    const std::tuple<Language, int, Equation, QString> cases[] = {
        {EN, 150, {Plus, 1, 4, 5}, "numb_1 noun_2 _and numb_4 _moreBalls"},
        {EN, 203, {Plus, 3, 1, 4}, "numb_3 nopl_2 _andOneMoreBall"},
        {EN, 204, {Plus, 3, 4, 7}, "numb_3 _plus numb_4"},
        {EN, 150, {Minus, 7, 1, 6}, "numb_7 nopl_2 _takeAway numb_1 noun_2"},
        {FR, 150, {Minus, 7, 1, 6}, "numb_7 _minus numb_1"},
        {RU, 233, {Times, 2, 1, 2}, "numb_2_f _groupsOf numb_1_m_m noun_2_myachu"},
        {DE, 233, {Times, 2, 4, 8}, "numb_2 _groupsOf numb_4 nopl_2_Ballen"},
        {ES, 234, {Times, 3, 4, 12}, "numb_3 _multiplied numb_4"},
        {CN, 224, {Times, 2, 4, 8}, "numb_2 _multiplied numb_4"},
        {EN, 270, {Divide, 12, 3, 4}, "numb_12 _divided numb_3"},
        {DE, 120, {Plus, 3, 4, 7, true}, "_howManyMoreToMake numb_7"},
        {BR, 108, {Plus, 1, 1, 2, true}, "_howManyMoreToMake numb_2_f nopl_2"},
        {KR,
         120,
         {Plus, 3, 4, 7, true},
         "noun_2 post_object_yi numn_7 counting_unit_thing _howManyMoreToMake"},
        {EN, 264, {Times, 3, 4, 12, true}, "_howManyGroupsOf numb_3 _toMake numb_12"},
        {FA, 264, {Times, 3, 4, 12, true}, "numb_12 _divided numb_3"},
        {KR,
         264,
         {Times, 3, 4, 12, true},
         "numb_12 post_object_yi _toMake numb_3 post_subject_ee _howManyGroupsOf"},
    };
    for (const auto& [language, level, equation, clips] : cases)
        EXPECT_EQ(spokenEquation(equation, level, language).join(' '), clips);
}

TEST(AnswerCards, ALargeAnswerLiesInEitherHalfOfItsRun)
{
    // The firsts fit runs of 21 cards: 22 lies in 10 to 30 and in 20 to 40, and 90 in 70 to 90 and
    // in 80 to 100. 91 fits only the run from 80, which ends at 100.
    const std::pair<int, std::set<int>> cases[] = {
        {21, {1}}, {22, {10, 20}}, {90, {70, 80}}, {91, {80}}, {100, {80}}};
    Random random(1);
    for (const auto& [answer, expected] : cases) {
        std::set<int> firsts;
        for (int draw = 0; draw < 30; ++draw)
            firsts.insert(firstAnswerCard(answer, random));
        EXPECT_EQ(firsts, expected) << answer;
    }
}

} // namespace
} // namespace oskelund::test
