/*
 * Draws the cards that the number games move and show: numerals, groups of balls, tallies, fingers
 * and signs. addNumberCards names each picture through numberCard or signCard, which is how a game
 * finds it. Most cards lay their content over a plate, and the content is sized from the box it is
 * given, so one drawing function can serve several canvases.
 */
#include "cast/MathSigns.h"
#include "cast/Nouns.h"
#include "families/Families.h"
#include "games/numbers/Cards.h"

namespace oskelund::packager {
namespace {

using namespace numbers;

const QColor ink("#22303a");
const QColor teal("#23685f");
const QColor rim("#5f9a9a");

// The middle of the card's face, which need not be the middle of its canvas.
constexpr QPointF middle = cardFace.center();

Drawing plate(const QRectF& box, const Fill& fill = Qt::white, QColor edge = rim)
{
    // The stroke of 4 is centred on a box drawn in by 2, so its outer side lies just on the given
    // box.
    return rectangle(inset(box, 2), fill, box.height() / 8, {edge, 4}).shadowed(4, {0, 4}, 0.22);
}

// As on a die, where a number can be seen without counting.
Drawing balls(int count, const QRectF& box)
{
    // clang-format off
    static const std::vector<QPointF> pips[largestGroup] = {
        {{0, 0}},
        {{-0.7, 0}, {0.7, 0}},
        {{0, -0.6}, {-0.7, 0.6}, {0.7, 0.6}},
        {{-0.7, -0.7}, {0.7, -0.7}, {-0.7, 0.7}, {0.7, 0.7}},
        {{-0.9, -0.9}, {0.9, -0.9}, {0, 0}, {-0.9, 0.9}, {0.9, 0.9}},
        {{-1, -0.6}, {0, -0.6}, {1, -0.6}, {-1, 0.6}, {0, 0.6}, {1, 0.6}},
        {{-0.5, -0.92}, {0.5, -0.92}, {-1, 0}, {0, 0}, {1, 0}, {-0.5, 0.92}, {0.5, 0.92}},
        {{-1, -0.92}, {0, -0.92}, {1, -0.92}, {-0.5, 0}, {0.5, 0}, {-1, 0.92}, {0, 0.92}, {1, 0.92}},
        {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}},
    };
    // clang-format on
    const double step = box.width() / 3;
    // The count must run from 1 to largestGroup, as it indexes the table directly.
    Drawing group;
    // Pips are measured in steps from the middle. In a box 150 wide a step is 50 and a ball 45, so
    // a pip at 1 ends 72.5 from the middle, inside the 75 available.
    for (const QPointF pip : pips[count - 1])
        group += noun(ball, colour(Red)).fit(boxAround(box.center() + pip * step, QSizeF(step, step) * 0.9));
    return group;
}

// The fifth stroke crosses the four before it.
Drawing tallies(int count, QPointF centre)
{
    constexpr double step = 21;
    constexpr double reach = 46;
    constexpr double overhang = 12;
    // The fifth stroke shares the fourth's offset, as it lies across the group. The offsets run 0,
    // 21, 42, 63, 63, 105, which leaves a double space before the sixth for the overhang.
    const auto offset = [](int index) { return step * (index < 5 ? std::min(index, 3) : index); };
    const Stroke stroke{ink, 9};
    Drawing marks;
    for (int index = 0; index < count; ++index) {
        marks += index == 4 ? line({-overhang, 30}, {offset(3) + overhang, -30}, {teal, stroke.width})
                            : line({offset(index), -reach}, {offset(index), reach}, stroke);
    }
    // Centres the marks on what is drawn. Up to five are symmetric about half the last offset, but
    // beyond five only the left end overhangs: seven span -12 to 126, with their middle at 57.
    return marks.moved(centre - QPointF((offset(count - 1) - (count > 5 ? overhang : 0)) / 2, 0));
}

Drawing hand(int raised)
{
    // The art holds both states of each finger, and the wrong one is removed. With two raised,
    // folded 1 and 2 go, and so do raised 3, 4 and 5.
    Drawing drawing = art("numbers/hand");
    for (int finger = 1; finger <= 5; ++finger)
        drawing = drawing.without((finger <= raised ? ".folded-" : ".raised-") + QString::number(finger));
    return drawing;
}

Drawing fingers(int count, const QRectF& box)
{
    if (count <= 5)
        return hand(count).placed(box);
    // Above five, a full mirrored hand fills the left half and the rest are raised on the right,
    // so seven is five and two. Two hands reach ten at most.
    const double half = box.width() / 2;
    return hand(5).mirrored().placed(box.adjusted(0, 0, -half, 0)) +
           hand(count - 5).placed(box.adjusted(half, 0, 0, 0));
}

// On yellow paper, so as not to be taken for a card to move. They end above the card's place.
void addHints(Package& package)
{
    constexpr QSize size(240, 176);
    // Nine tallies, the widest count in the pip table, take 180 and a stroke's width, which fits
    // the 224 of this note.
    const QRectF note = boxOf(size, 8);
    const Drawing paper = plate(note, "#fff8e3", "#e6c986");
    for (int count = 1; count <= largestGroup; ++count) {
        package.picture(numberCard(count, Face::Tallies), size, paper + tallies(count, note.center()));
        package.picture(numberCard(count, Face::Fingers), size, paper + fingers(count, inset(note, 9)));
    }
}

Drawing cover()
{
    Drawing waves;
    for (const double radius : {22, 42, 62}) {
        const QRectF round = boxAround({42, 128}, QSizeF(2 * radius, 2 * radius));
        // Qt measures these angles anticlockwise from the right, so 84 degrees from -42 open
        // towards the ear. Without arcMoveTo, arcTo would first draw a line from the origin.
        QPainterPath arc;
        arc.arcMoveTo(round, -42);
        arc.arcTo(round, -42, 84);
        waves += shape(arc, {}, {Qt::white, 8});
    }
    return plate(cardFace, verticalGradient(lighter(teal, 0.2), teal), teal) + waves +
           noto("ear-medium-light-skin-tone").fit({118, 58, 98, 140});
}

void addSigns(Package& package)
{
    // They stand between number cards, and must fit the gap at the tightest spacing.
    for (const Sign sign : {Sign::Plus, Sign::Minus, Sign::Times, Sign::Divide, Sign::Equals})
        package.picture(signCard(sign), cardSize, mathSign(sign, middle, 104, teal));
    // Brackets are drawn more than twice as large as the operation signs, and like them have no
    // plate.
    for (const Sign sign : {Sign::Open, Sign::Close})
        package.picture(signCard(sign), cardSize, mathSign(sign, middle, 220, teal));

    // The comparison background cuts its gap from the same face and canvas, so the sign covers it.
    // Change them together.
    const QRectF box = comparisonSignFace;
    for (const Sign sign : {Sign::Greater, Sign::Less, Sign::Same})
        package.picture(signCard(sign), comparisonSignSize,
                        plate(box) + mathSign(sign, box.center(), 58, ink));
}

} // namespace

void addNumberCards(Package& package)
{
    for (int number = 1; number <= largestNumber; ++number) {
        const TextStyle style{.size = 160, .colour = ink, .bold = true};
        package.picture(numberCard(number), cardSize,
                        plate(cardFace) +
                            text(QString::number(number), inset(cardFace, 15), style).moved(0, 6));
    }
    // The loose balls have no plate and use nearly the whole canvas, so they come out larger than
    // those on a card.
    for (int count = 1; count <= largestGroup; ++count) {
        package.picture(numberCard(count, Face::Balls), cardSize,
                        plate(cardFace) + balls(count, inset(cardFace, 16)));
        package.picture(numberCard(count, Face::LooseBalls), cardSize, balls(count, boxOf(cardSize, 4)));
    }
    addHints(package);
    addSigns(package);
    package.picture("focus_on_listening", cardSize, cover());
}

} // namespace oskelund::packager
