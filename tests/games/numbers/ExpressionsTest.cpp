/*
 * Solves the arithmetic puzzles independently and compares the result with the marked card.
 * written turns the row of cards into text, valueOf works the text out, and solveExpressions does
 * both for a whole game while collecting the forms it meets. The comparison game uses the first
 * two on each side of the missing sign.
 */
#include "Reading.h"

#include <QRegularExpression>

#include <set>

namespace oskelund::test {
namespace {

constexpr int threeNumbers = 39;
constexpr int orderOfOperations = 40;
constexpr int comparison = 41;

// Such as "(3+4)*2=". An animal reads as "+1".
QString written(const std::vector<FixedPicture>& cards)
{
    QString text;
    for (const FixedPicture& card : cards) {
        const QString name = baseName(card.file);
        // The sign's number is an index into this string, whose leading space fills index 0:
        // sign_1 is a plus and sign_7 a closing bracket. Higher numbers have no character here.
        if (name.startsWith("sign_"))
            text += QString(" +-*/=()")[name.mid(5).toInt()];
        else
            text += name.startsWith("flex_a") ? "+1" : name.mid(6);
    }
    // Three animals read "+1+1+1" at first, and become "1+1+1".
    return text.startsWith('+') ? text.mid(1) : text;
}

// Works one step at a time, as on paper. Every step must come out whole and not negative.
int valueOf(QString text)
{
    static const QRegularExpression steps[] = {QRegularExpression(R"(\((\d+)(\+)(\d+)\))"),
                                               QRegularExpression(R"((\d+)([*/])(\d+))"),
                                               QRegularExpression(R"((\d+)([+-])(\d+))")};
    // The order of the patterns is the order of precedence, and each is used up before the next.
    // Searching again from the start works from left to right: "(3+4)*2=" becomes "7*2=", then
    // "14=".
    for (const QRegularExpression& step : steps) {
        for (auto found = step.match(text); found.hasMatch(); found = step.match(text)) {
            const double a = found.captured(1).toInt();
            const double b = found.captured(3).toInt();
            // All four results are worked out and the operator picks one. They are doubles so that
            // 7/2 stays 3.5 and fails the check for whole numbers.
            const double value =
                std::array{a + b, a - b, a * b, a / b}[QString("+-*/").indexOf(found.captured(2))];
            EXPECT_TRUE(value >= 0 && value == int(value)) << qPrintable(text);
            text.replace(found.capturedStart(), found.capturedLength(), QString::number(int(value)));
        }
    }
    return text.remove('=').toInt();
}

// Solves every level of a game, and returns the forms that it met.
std::set<QString> solveExpressions(int game)
{
    const QRegularExpression number(R"(\d+)");
    std::set<QString> forms;
    forEachPuzzle(game, Language::EN, 150, [&](const PuzzleContext&, const Puzzle& puzzle) {
        QString text = written(puzzle.fixed);
        EXPECT_EQ(valueOf(text), answerOf(puzzle)) << qPrintable(text);
        for (const FixedPicture& card : puzzle.fixed)
            EXPECT_LE(numberOn(card.file), 100);

        const auto x = [&](int fromEnd) {
            const FixedPicture& card = puzzle.fixed.end()[-fromEnd];
            return centreOf(card.topLeft, card.scale).x();
        };
        // The gap continues the row at the distance between its last two cards.
        EXPECT_EQ(gapOf(puzzle).x() - x(1), x(1) - x(2));
        // Reduces the text to its form: "(3+4)*2=" becomes "(n+n)*n=".
        forms.insert(text.replace(number, "n"));
    });
    return forms;
}

TEST(ThreeNumbers, EveryPairOfOperationsEvaluatesToTheMarkedCard)
{
    // Two places with four operations each make 4 * 4 = 16 forms.
    EXPECT_EQ(solveExpressions(threeNumbers).size(), 16u);
}

TEST(OrderOfOperations, EveryFormEvaluatesToTheMarkedCard)
{
    EXPECT_EQ(solveExpressions(orderOfOperations),
              (std::set<QString>{"n+n+n=", "n+n*n=", "n*n+n=", "(n+n)*n=", "n+n*n+n=", "n+n+n*n=", "n*n+n+n=",
                                 "(n+n)*(n+n)=", "(n+n)*n+n=", "n+n*(n+n)="}));
}

TEST(Comparison, TheMarkedSignIsTrueOfTheTwoSides)
{
    std::set<QString> signs;
    forEachPuzzle(comparison, Language::EN, 30, [&](const PuzzleContext& context, const Puzzle& puzzle) {
        std::vector<FixedPicture> left;
        std::vector<FixedPicture> right;
        for (const FixedPicture& picture : puzzle.fixed)
            (picture.topLeft.x() < 1000 ? left : right).push_back(picture);

        const int lead = valueOf(written(left)) - valueOf(written(right));
        const QString sign = baseName(marked(puzzle).file);
        // With 7 on the left and 5 on the right the lead is 2 and sign_8 is expected; equal sides
        // expect sign_0.
        EXPECT_EQ(sign, QString(lead > 0 ? "sign_8" : lead < 0 ? "sign_9" : "sign_0"));
        EXPECT_EQ(gapOf(puzzle, 156), QPoint(1060, 740));
        if (context.level <= 7) {
            // Both sides end in the same picture up to level 4 and in different ones from 5 to 7.
            EXPECT_EQ(left.back().file == right.back().file, context.level <= 4);
        }
        signs.insert(sign);
    });
    EXPECT_EQ(signs.size(), 3u);
}

} // namespace
} // namespace oskelund::test
