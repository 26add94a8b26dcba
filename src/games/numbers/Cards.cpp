/*
 * Forms the names of number, sign and background pictures, and turns a grid of names into pieces
 * of which one has a target. answerCards hands its run of numbers to choices, so the answer must
 * lie within the run.
 */
#include "games/numbers/Cards.h"

#include "games/Placement.h"

namespace oskelund::numbers {
namespace {

constexpr int fullRun = 21;

} // namespace

QString numberCard(int number, Face face)
{
    return QStringLiteral("numb_%1%2").arg(QChar(char(face))).arg(number);
}

QString signCard(Sign sign)
{
    return QStringLiteral("sign_%1").arg(int(sign));
}

QString arithmeticBackground(Sign operation, int cardCount)
{
    constexpr std::array operations = {"plus", "minus", "mult", "divide"};
    // Signs other than the four operations are out of range here, and at() throws for them.
    return QStringLiteral("background_arithm%1%2")
        .arg(cardCount < fullRun ? 20 : 21)
        .arg(operations.at(int(operation) - int(Sign::Plus)));
}

FixedPicture fixedCard(const QString& name, QPointF centre, double scale, QSize size)
{
    return {imageFile(name), centredAt(centre, size, scale), scale};
}

int firstAnswerCard(int answer, Random& random)
{
    if (answer <= fullRun)
        return 1;
    // For 47 this gives 3 or 4, so the cards run from 30 to 50 or from 40 to 60.
    const int tens = (answer - 11) / 10 + random.below(2);
    // For 95 both draws end at 80, as a run from 90 would pass 100.
    return std::min(10 * tens, largestNumber - fullRun + 1);
}

std::vector<Piece> choices(const CardGrid& grid, const QStringList& names, int correct, QPointF target,
                           QSize size)
{
    std::vector<Piece> pieces;
    pieces.reserve(grid.count);
    for (int index = 0; index < grid.count; ++index) {
        pieces.push_back({.file = imageFile(names[index]),
                          .home = centredAt(grid.place(index), size, grid.scale),
                          .scale = grid.scale});
    }
    pieces.at(correct).target = centredAt(target, size, grid.scale);
    return pieces;
}

std::vector<Piece> answerCards(const CardGrid& grid, int first, int answer, QPointF target)
{
    QStringList names;
    for (int index = 0; index < grid.count; ++index)
        names << numberCard(first + index);
    return choices(grid, names, answer - first, target);
}

} // namespace oskelund::numbers
