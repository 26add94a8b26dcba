/*
 * Builds one mental arithmetic puzzle: the level picks a task, the task an equation, and the
 * equation is laid out as two given numbers and a gap to fill from a grid of answer cards. Mixed
 * tasks are first settled into a single operation, so drawEquation meets only concrete ones. The
 * generator remembers its last drawn number to avoid repeating it, while the position within the
 * turns leaves with the puzzle instead.
 */
#include "games/numbers/Arithmetic.h"

#include "games/Gaps.h"

#include <span>

namespace oskelund::numbers {
namespace {

using enum Task;

constexpr std::array operations = {Add, Subtract, Multiply, Divide};
constexpr int puzzlesPerTurn = 5;
constexpr double coverScale = 0.6;

struct Minima {
    int answer;
    int term;
};

// Most levels keep to the top of their range.
Minima minimaFor(int maxAnswer)
{
    // Small and very large ranges are used whole, the others from near their top: a maximum of 9
    // gives answers 6 to 9, and 50 gives 30 to 50. The least term never exceeds half the least
    // answer, so the draws up to half of it are never empty.
    if (maxAnswer < 6 || maxAnswer > 50)
        return {2, 1};
    if (maxAnswer <= 12)
        return {maxAnswer - 3, 1};
    if (maxAnswer <= 15)
        return {maxAnswer - 5, 2};
    if (maxAnswer <= 30)
        return {maxAnswer - 10, 2};
    return {maxAnswer - 20, 3};
}

int nextCounter(int counter)
{
    // The counter runs from 0 to 19, five puzzles for each of four operations. A negative value,
    // 19 or anything larger starts again at 0, which keeps the index in settled() within the
    // array.
    return counter >= 0 && counter < puzzlesPerTurn * std::ssize(operations) - 1 ? counter + 1 : 0;
}

Task settled(Task task, int counter, Random& random)
{
    // The draws rely on the order of `operations`: the first two are the additive ones, and the
    // third adds multiplication.
    switch (task) {
    case AnyOfTwo: return operations[random.below(2)];
    case AnyOfThree: return operations[random.below(3)];
    case InTurn: return operations[counter / puzzlesPerTurn];
    default: return task;
    }
}

// A number of the equation in its column.
struct Cell {
    int number;
    double x;
};

// The two given numbers, then the gap.
std::array<Cell, 3> cellsOf(const Equation& equation)
{
    std::array<Cell, 3> cells = {{{equation.first, equationColumns[0]},
                                  {equation.second, equationColumns[1]},
                                  {equation.result, equationColumns[2]}}};
    // Each number keeps its own column, so only the order changes: for 3 + ? = 7 the cells become
    // 3, 7 and then 4, whose place in the middle is the gap.
    if (equation.asksSecond)
        std::swap(cells[1], cells[2]);
    return cells;
}

Puzzle layOut(const Equation& equation, const ArithmeticLevel& level, Random& random)
{
    const auto& [grid, equationY] = arithmeticLayout(level.answerCards);
    const double y = level.ballGroups > 0 ? numbersAboveBallsY : equationY;
    const std::array<Cell, 3> cells = cellsOf(equation);
    const Cell& gap = cells.back();

    Puzzle puzzle{
        .background = imageFile(arithmeticBackground(equation.operation, grid.count)),
        .gaps = {numberGap.centredAt({gap.x, y}, grid.scale)},
        .pieces = answerCards(grid, firstAnswerCard(gap.number, random), gap.number, {gap.x, y}),
    };
    for (const auto [number, x] : std::span(cells).first(2))
        puzzle.fixed.push_back(fixedCard(numberCard(number), {x, y}, grid.scale));
    // A third group lies under the gap and shows the answer as balls.
    for (const auto [number, x] : std::span(cells).first(level.ballGroups))
        puzzle.fixed.push_back(fixedCard(numberCard(number, Face::LooseBalls), {x, ballsY}, grid.scale));
    for (const Cell& cell : std::span(cells).first(level.covered)) {
        puzzle.fixed.push_back(fixedCard("focus_on_listening", {cell.x, y}, coverScale));
        puzzle.fixed.back().role = FixedPicture::Role::Cover;
    }
    return puzzle;
}

} // namespace

Puzzle ArithmeticGenerator::generate(const PuzzleContext& context, Random& random, const PictureDatabase&)
{
    ArithmeticLevel level = arithmeticLevel(context.level);
    // Covered terms are only spoken, so a deaf student must see them all.
    if (context.deafStudent)
        level.covered = 0;

    const int counter = nextCounter(context.arithmeticCounter);
    const Equation equation =
        drawEquation(settled(level.task, counter, random), level, context.puzzleNumber, random);

    Puzzle puzzle = layOut(equation, level, random);
    puzzle.instruction = words(spokenEquation(equation, context.level, context.language));
    // Other tasks leave the counter in the puzzle alone, so they don't use up turns.
    if (level.task == InTurn)
        puzzle.nextArithmeticCounter = counter;
    return puzzle;
}

Equation ArithmeticGenerator::drawEquation(Task task, const ArithmeticLevel& level, int puzzleNumber,
                                           Random& random)
{
    const Minima least = minimaFor(level.maxAnswer);
    switch (task) {
    case Add:
    case FindTerm: {
        // With only two sums to choose from, they alternate.
        const int sum =
            level.maxAnswer == 3 ? 2 + puzzleNumber % 2 : drawAfresh(least.answer, level.maxAnswer, random);
        // The first term is never the larger one: a sum of 9 gives at most 4 + 5.
        const int smaller = random.between(least.term, sum / 2);
        return {Sign::Plus, smaller, sum - smaller, sum, task == FindTerm};
    }
    case Subtract: {
        const int whole = drawAfresh(least.answer, level.maxAnswer, random);
        const int taken = random.between(least.term, whole / 2);
        return {Sign::Minus, whole, taken, whole - taken};
    }
    case Divide: {
        // Division leaves out the hardest row of the level.
        const auto [a, b] = factors(drawAfresh(level.products.first, level.products.last - 1, random));
        // The row {2, 3} becomes 6 : 2 = 3, so the second factor is always the answer.
        return {Sign::Divide, a * b, a, b};
    }
    // Multiply and FindFactor share this, and differ only in whether the product or the second
    // factor is the gap.
    default: {
        const auto [a, b] = factors(drawAfresh(level.products.first, level.products.last, random));
        return {Sign::Times, a, b, a * b, task == FindFactor};
    }
    }
}

int ArithmeticGenerator::drawAfresh(int first, int last, Random& random)
{
    m_prevRandom = random.betweenAvoiding(first, last, m_prevRandom);
    return m_prevRandom;
}

} // namespace oskelund::numbers
