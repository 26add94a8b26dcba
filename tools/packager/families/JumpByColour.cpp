/*
 * Draws a game's pictures mostly from plain geometry, in four colours that each go with a shape of
 * their own. The obstacles' parts come from the game's section kinds, and their names, sizes and
 * offsets from the game's own functions, so they follow changes there. Arcs pass through band, and
 * both arcs and bars get their shapes from marks. The other drawings assume a picture size that
 * addJumpByColour states once more, so the two have to agree.
 */
#include "families/Families.h"

#include "playtime/arcade/jump/Looks.h"
#include "playtime/arcade/jump/Shop.h"

#include <QSet>

#include <cmath>
#include <numbers>

namespace oskelund::packager {
namespace {

namespace jump = arcade::jump;

// Measures in game units are multiplied by this to get pixels. Bare numbers, such as the widths of
// outlines, are pixels already and do not grow with it.
constexpr double unit = jump::pixelsPerUnit;

// The colour is used as an index into jump::colours as it is, so it has to be from 0 to below
// colourCount.
QColor fillOf(int colour)
{
    return QColor(jump::colours[std::size_t(colour)].fill);
}

// The shape's mark: white on the dark colours, a deep brown on the light gold.
QColor markOf(int colour)
{
    return colour == 1 ? QColor("#6b4300") : QColor("#fffaf0");
}

QColor edgeOf(int colour)
{
    // Here and in markOf, 1 is the place of gold in jump::colours. If the colours are reordered,
    // both functions and the cases in mark have to follow.
    return colour == 1 ? QColor("#8a5a00") : darker(fillOf(colour), 0.35);
}

QList<QPointF> starCorners(QPointF centre, double outer, double inner, int points, double turn = -90)
{
    QList<QPointF> corners;
    // Outer and inner corners alternate, so a star of 5 points has 10 corners, 36 degrees apart.
    // As y grows downwards, the default turn of -90 puts the first outer corner at the top.
    for (int i = 0; i < 2 * points; ++i) {
        const double angle = (turn + 180.0 * i / points) * std::numbers::pi / 180;
        const double r = i % 2 ? inner : outer;
        corners.push_back(centre + QPointF(std::cos(angle), std::sin(angle)) * r);
    }
    return corners;
}

// The shape that goes with each colour, `size` across.
Drawing mark(int colour, QPointF at, double size, QColor fill)
{
    // The size is nominal. For 100, the circle is 84 across, the square 80, the triangle 105 wide
    // and 90 high, and the star's points reach 55 from the middle.
    const double h = size / 2;
    switch (colour) {
    case 0: return circle(at, 0.42 * size, fill);
    case 1:
        return polygon(
            {at + QPointF(0, -h), at + QPointF(h * 1.05, h * 0.8), at + QPointF(-h * 1.05, h * 0.8)}, fill);
    case 2: return rectangle(boxAround(at, {0.8 * size, 0.8 * size}), fill, 1.5);
    default: return polygon(starCorners(at, h * 1.1, h * 0.48, 5), fill);
    }
}

// Marks spaced along a band, from `from` for `length` pixels, at the points that `along` gives.
Drawing marks(int colour, double length, double size, const std::function<QPointF(double)>& along)
{
    // There is about one mark for every 0.8 unit: a length of 2.5 units gives 3.125, rounded to 3.
    // A very short part still gets one. Each mark sits in the middle of its equal share, here at
    // 1/6, 1/2 and 5/6, and `along` receives that fraction rather than a distance in pixels.
    const int count = std::max(1, int(std::round(length / (0.8 * unit))));
    std::vector<Drawing> all;
    for (int i = 0; i < count; ++i)
        all.push_back(mark(colour, along((i + 0.5) / count), size, markOf(colour)));
    return layers(all);
}

// A band of a ring about `middle`, from `from` degrees anticlockwise, with a small gap at each end so that
// neighbouring colours stand apart.
Drawing band(QPointF middle, double radius, double half, double from, double sweep, int colour)
{
    // The gap is in degrees at each end: a quarter of 90 is drawn as 87.6, and neighbours are 2.4
    // apart. The sweep has to be larger than 2.4, or it would turn negative.
    const double gap = 1.2;
    from += gap;
    sweep -= 2 * gap;
    const QRectF outer = boxAround(middle, {2 * (radius + half), 2 * (radius + half)});
    const QRectF inner = boxAround(middle, {2 * (radius - half), 2 * (radius - half)});
    QPainterPath path;
    // arcMoveTo starts the path on the outer edge without a line from the origin. The inner arc
    // runs backwards, so that arcTo joins the two at one end and closeSubpath at the other.
    path.arcMoveTo(outer, from);
    path.arcTo(outer, from, sweep);
    path.arcTo(inner, from + sweep, -sweep);
    path.closeSubpath();
    const double rad = std::numbers::pi / 180;
    return shape(path, fillOf(colour), {edgeOf(colour), 2.5}) +
           marks(colour, radius * sweep * rad, 1.05 * half, [&](double share) {
               // The angle uses the shortened from and sweep, so the marks are centred on what is
               // visible. The sine is negated because y grows downwards while arcTo counts
               // anticlockwise.
               const double angle = (from + sweep * share) * rad;
               return middle + QPointF(std::cos(angle), -std::sin(angle)) * radius;
           });
}

// A part of a ring, from angle 0 anticlockwise, about the point of its picture that the view turns it about.
Drawing arc(const jump::Part& part, int colour)
{
    const arcade::Point box = jump::partPictureSize(part), offset = jump::partPictureOffset(part);
    // The offset leads from the ring's centre to the middle of the picture, with y upwards, hence
    // the different signs. With a box of 2 by 2 units and an offset of {0.5, 0.5}, the ring's
    // centre is at {0.5, 1.5}, to the lower left.
    const QPointF middle((box.x / 2 - offset.x) * unit, (box.y / 2 + offset.y) * unit);
    return band(middle, part.radius * unit, part.thickness * unit / 2, 0, part.sweep, colour);
}

// A bar with round ends along the x axis, about the middle of its picture.
Drawing bar(const jump::Part& part, int colour)
{
    const arcade::Point box = jump::partPictureSize(part);
    // Only the distance between the two ends counts, so a slanting part is drawn level too. The
    // ends are the centres of the round caps: 3 units with a thickness of 0.4 make a body 3.4
    // long, and the marks keep to the 3 between the caps.
    const double length = std::hypot(part.end.x - part.start.x, part.end.y - part.start.y) * unit;
    const double thick = part.thickness * unit;
    const QPointF middle(box.x * unit / 2, box.y * unit / 2);
    const QRectF body = boxAround(middle, {length + thick, thick});
    return rectangle(body, fillOf(colour), thick / 2, {edgeOf(colour), 2.5}) +
           marks(colour, length, 0.55 * thick,
                 [&](double share) { return QPointF(body.left() + thick / 2 + length * share, middle.y()); });
}

// The six looks of the shop, each in the four colours, with the colour's shape in the middle.
Drawing ball(int look, int colour)
{
    const double side = jump::ballPictureUnits * unit;
    const QPointF middle(side / 2, side / 2);
    const double radius = 0.35 * unit;
    const QColor fill = fillOf(colour), light = lighter(fill, 0.45), edge = edgeOf(colour);
    // A look adds only what lies behind the body or in front of it. Look 0 adds neither. The mark
    // goes on after both, so that no decoration covers the shape that tells the colour.
    Drawing behind, front;
    switch (look) {
    case 1: { // striped
        // This circle only clips the stripes, which are as long as the picture is wide. The
        // visible body is drawn after the switch.
        const Drawing body = circle(middle, radius, fill);
        front = (rectangle({0, middle.y() - 0.55 * radius, side, 0.3 * radius}, light) +
                 rectangle({0, middle.y() + 0.25 * radius, side, 0.3 * radius}, light))
                    .rotated(-25)
                    .clipped(body);
        break;
    }
    case 2: // sparkles round it
        for (const QPointF corner : {QPointF(-1, -1), QPointF(1, -0.7), QPointF(0.8, 1.05)})
            behind += polygon(starCorners(middle + corner * radius * 1.05, 0.3 * radius, 0.09 * radius, 4),
                              QColor("#f6c453"), {QColor("#b07a12"), 1});
        break;
    case 3: // petals
        for (int i = 0; i < 8; ++i) {
            // The petals reach from 0.69 to 1.41 radii, so the body covers their inner ends.
            const double angle = i * std::numbers::pi / 4;
            behind += circle(middle + QPointF(std::cos(angle), std::sin(angle)) * radius * 1.05,
                             0.36 * radius, light, {edge, 1.5});
        }
        break;
    case 4: { // a ring about it, half behind and half in front
        const Drawing ring =
            ellipse(boxAround(middle, {2.7 * radius, 0.85 * radius}), {}, {QColor("#e9c98a"), 0.16 * radius});
        const double tilt = -18 * std::numbers::pi / 180;
        // Turns a point about the middle by the same -18 degrees as the ring. The area clipped
        // below is then the half under the ring's long axis; with another angle the cut would
        // slant across the ring.
        const auto turned = [&](double x, double y) {
            return middle +
                   QPointF(x * std::cos(tilt) - y * std::sin(tilt), x * std::sin(tilt) + y * std::cos(tilt));
        };
        // The whole ring lies behind the ball, and its lower half is drawn once more in front, so
        // it seems to pass around the ball.
        behind = ring.rotated(-18);
        front = behind.clipped(
            polygon({turned(-side, 0), turned(side, 0), turned(side, side), turned(-side, side)}, Qt::white));
        break;
    }
    case 5: // rays
        for (int i = 0; i < 12; ++i) {
            const double angle = i * std::numbers::pi / 6;
            // `across` is `out` turned by a right angle. The base corners of a ray are about 0.92
            // radii from the middle and stay hidden under the body. The tips reach 1.45 radii, or
            // 0.5075 unit, so ballPictureUnits has to stay above 1.015.
            const QPointF out(std::cos(angle), std::sin(angle)), across(-out.y(), out.x());
            behind +=
                polygon({middle + out * radius * 1.45, middle + out * radius * 0.9 + across * 0.2 * radius,
                         middle + out * radius * 0.9 - across * 0.2 * radius},
                        QColor("#f6c453"), {QColor("#b07a12"), 1});
        }
        break;
    default: break;
    }
    const Drawing body = circle(middle, radius, radialGradient(lighter(fill, 0.25), fill), {edge, 2});
    const Drawing shine =
        ellipse(boxAround(middle + QPointF(-0.4, -0.45) * radius, {0.5 * radius, 0.32 * radius}),
                translucent(Qt::white, 0.6))
            .rotated(-35);
    return behind + body + front + mark(colour, middle, 0.75 * radius, markOf(colour)) + shine;
}

Drawing coin()
{
    // This is half of the 0.7 unit that addJumpByColour gives as the picture's side. The changer's
    // 1.1, the burst's 2, the sparkle's 1.2, the pattern's 4.5 and the floor's 9 units are stated
    // in both places in the same way.
    const QPointF middle(0.35 * unit, 0.35 * unit);
    const double radius = 0.3 * unit;
    return circle(middle, radius, radialGradient("#ffe08a", "#e9a825"), {QColor("#9c6a0c"), 2}) +
           circle(middle, 0.68 * radius, {}, {QColor("#c98a16"), 2}) +
           rectangle(boxAround(middle, {0.18 * radius, 0.8 * radius}), QColor("#c98a16"), 2) +
           ellipse(boxAround(middle + QPointF(-0.35, -0.4) * radius, {0.42 * radius, 0.26 * radius}),
                   translucent(Qt::white, 0.75))
               .rotated(-35);
}

// The colour changer: the four colours as quarters of a ball, each with its shape.
Drawing changer()
{
    const double side = 1.1 * unit;
    const QPointF middle(side / 2, side / 2);
    const double radius = 0.46 * unit;
    Drawing all = circle(middle, radius + 3, QColor("#fffaf0"));
    for (int colour = 0; colour < jump::colourCount; ++colour) {
        // The path begins at the middle, so arcTo first draws a straight line out to the arc and
        // the result is a wedge. Colour 0 takes the upper right and the others follow
        // anticlockwise; the mark's angle, 45 degrees further on, is the middle of the wedge.
        QPainterPath quarter(middle);
        quarter.arcTo(boxAround(middle, {2 * radius, 2 * radius}), 90.0 * colour, 90);
        quarter.closeSubpath();
        const double angle = (45 + 90.0 * colour) * std::numbers::pi / 180;
        all += shape(quarter, fillOf(colour), {QColor("#fffaf0"), 2.5}) +
               mark(colour, middle + QPointF(std::cos(angle), -std::sin(angle)) * radius * 0.55,
                    0.36 * radius, markOf(colour));
    }
    return all + circle(middle, radius + 3, {}, {QColor("#5b4a3a"), 2});
}

// What is left of a ball that touched another colour: drops of its colour, flying apart.
Drawing burst(int colour)
{
    const QPointF middle(unit, unit);
    Drawing drawing;
    for (int drop = 0; drop < 10; ++drop) {
        // Odd drops are turned by a further 0.3 radians, about 17 degrees, and fly less far: the
        // first three point to 0, 53 and 72 degrees. This breaks up the even circle.
        const double angle = drop * std::numbers::pi / 5 + (drop % 2) * 0.3;
        const double reach = drop % 2 ? 0.62 * unit : 0.8 * unit;
        const QPointF out(std::cos(angle), std::sin(angle));
        drawing += line(middle + out * 0.3 * unit, middle + out * reach, {lighter(fillOf(colour), 0.3), 5}) +
                   circle(middle + out * reach, drop % 2 ? 6 : 8, fillOf(colour), {edgeOf(colour), 1.5});
    }
    // The mark takes the ball's fill instead of markOf, as there is no body under it here.
    return drawing + mark(colour, middle, 0.35 * unit, fillOf(colour));
}

Drawing sparkle()
{
    const QPointF middle(0.6 * unit, 0.6 * unit);
    // The small pale star is turned by 45 degrees from the large one, so that its points lie on
    // the diagonals.
    return polygon(starCorners(middle, 0.55 * unit, 0.12 * unit, 4), QColor("#ffd25e"),
                   {QColor("#c98a16"), 1.5}) +
           polygon(starCorners(middle, 0.28 * unit, 0.08 * unit, 4, -45), translucent(Qt::white, 0.85));
}

// The ground that holds the ball at the start: a strip of grass over warm earth.
Drawing floorStrip()
{
    const double width = 9 * unit, height = jump::floorPictureHeight * unit;
    Drawing drawing = rectangle({0, 10, width, height - 10}, verticalGradient("#caa47a", "#b48a5f"));
    QPainterPath grass({0, 18});
    // A quadratic curve rises half way to its control point, so each hump goes from 18 up to 11.
    // The last one may pass the right edge, which leaves no gap there.
    for (double x = 0; x <= width; x += 24)
        grass.quadTo({x + 12, 4}, {x + 24, 18});
    grass.lineTo(width, 30);
    grass.lineTo(0, 30);
    grass.closeSubpath();
    drawing += shape(grass, QColor("#7fb069"), {QColor("#5f8f4e"), 2});
    // The rows start 0, 37 or 74 pixels further in, so that the pebbles do not form columns. The
    // sixth row lies 4.4 units down.
    for (int row = 0; row < 6; ++row)
        for (double x = 40 + 37 * (row % 3); x < width; x += 96)
            drawing += circle({x, (0.9 + 0.7 * row) * unit}, row % 2 ? 3.5 : 5,
                              QColor(row % 2 ? "#d8b88f" : "#a57d54"));
    return drawing;
}

// Behind the play: a soft grid of dots on warm paper, which scrolls slowly as the ball climbs.
Drawing pattern()
{
    const double side = 4.5 * unit, step = side / 6;
    Drawing drawing = rectangle({0, 0, side, side}, QColor("#f6f0e4"));
    // Odd rows are shifted by half a step. With an even number of rows and whole steps across,
    // copies set side by side or on top of each other continue the grid; an odd number would put
    // two like rows together.
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 6; ++column)
            drawing += circle({(column + (row % 2 ? 0.5 : 0.0) + 0.25) * step, (row + 0.5) * step}, 3.2,
                              QColor("#e8dcc6"));
    return drawing;
}

// The menu's tile: a ring of the four colours, a ball rising into it and the colour changer above.
Drawing tile()
{
    const QRectF box = boxOf({220, 220});
    Drawing drawing = rectangle(box, radialGradient("#fbf6ec", "#efe4cf"), 28);
    // The outer edge of the ring is at y 52 and the changer ends at 44, so they stay apart. The
    // ball, from 118 to 166, fits above the ring's inner edge at 168.
    for (int colour = 0; colour < jump::colourCount; ++colour)
        drawing += band({110, 120}, 58, 10, 90.0 * colour + 20, 90, colour);
    return drawing + ball(0, 1).fit(boxAround({110, 142}, {48, 48})) +
           changer().fit(boxAround({110, 26}, {36, 36}));
}

Drawing background()
{
    const QRectF all = boxOf(backgroundSize);
    Drawing drawing = rectangle(all, verticalGradient("#dde9ea", "#f3ead9"));
    // These are the centres of the ellipses rather than their crests: with a height of 240, the
    // one at y 700 rises to 580.
    const QPointF hills[] = {{-60, 700}, {240, 740}, {780, 720}, {1080, 690}};
    for (const QPointF top : hills)
        drawing += ellipse(boxAround(top, {520, 240}), translucent(QColor("#9cc48a"), 0.55));
    for (const QPointF cloud : {QPointF(110, 140), QPointF(930, 230), QPointF(150, 430), QPointF(900, 520)})
        drawing += noto("cloud").fit(boxAround(cloud, {150, 90})).faded(0.7);
    return drawing;
}

} // namespace

void addJumpByColour(Package& package)
{
    // Sections may share parts, so a name that is already there is skipped. This relies on
    // partPicture telling apart all parts that look different; of two with the same name, only the
    // first is drawn.
    QSet<QString> made;
    const auto addPart = [&](const jump::Part& part) {
        for (int colour = 0; colour < jump::colourCount; ++colour) {
            const QString name = jump::partPicture(part, colour);
            if (made.contains(name))
                continue;
            made.insert(name);
            // Sizes are rounded up, so that a fraction of a pixel at the edge is not lost.
            const arcade::Point box = jump::partPictureSize(part);
            package.picture(name, QSize(int(std::ceil(box.x * unit)), int(std::ceil(box.y * unit))),
                            part.shape == jump::Part::Shape::Arc ? arc(part, colour) : bar(part, colour));
        }
    };
    for (const jump::SectionKind& kind : jump::sectionKinds())
        for (const jump::Part& part : kind.parts)
            addPart(part);

    const int ballSide = int(jump::ballPictureUnits * unit);
    // The number of looks comes from the shop. A look without a case in ball() is drawn as the
    // plain one.
    for (int look = 0; look < int(jump::ballLooks().size()); ++look)
        for (int colour = 0; colour < jump::colourCount; ++colour)
            package.picture(jump::ballPicture(look, colour), {ballSide, ballSide}, ball(look, colour));
    for (int colour = 0; colour < jump::colourCount; ++colour)
        package.picture(QStringLiteral("playtime/jump_burst_%1").arg(colour), {int(2 * unit), int(2 * unit)},
                        burst(colour));
    package.picture("playtime/jump_coin", {int(0.7 * unit), int(0.7 * unit)}, coin());
    package.picture("playtime/jump_changer", {int(1.1 * unit), int(1.1 * unit)}, changer());
    package.picture("playtime/jump_sparkle", {int(1.2 * unit), int(1.2 * unit)}, sparkle());
    package.picture("playtime/jump_floor", {int(9 * unit), int(jump::floorPictureHeight * unit)},
                    floorStrip());
    package.picture("playtime/jump_pattern", {int(4.5 * unit), int(4.5 * unit)}, pattern());
    package.background("playtime/jump_bg", background());
    package.picture("playtime/tile_jump", {220, 220}, tile());
}

} // namespace oskelund::packager
