/*
 * Draws the parts of a shooting gallery and adds them to the package: the booth as a background,
 * and the rail, stick, targets, burst and signs as separate pictures. Keeping these apart from the
 * booth lets a target be shown between the back wall and its rail. Each function draws in the
 * pixels of its own picture, so its coordinates and the size given to the package at the end have
 * to change together. The colours are shared by all of them.
 */
#include "families/Families.h"

#include <QPainterPath>
#include <QRandomGenerator>

#include <cmath>

namespace oskelund::packager {
namespace {

// The booth is 16 by 12 units of 64 pixels; the rails stand at these heights, from the top of the booth.
constexpr double unit = 64;
// In units, not pixels: 4.8 becomes y = 307.2 in the booth, 7.8 becomes 499.2 and 10.8 becomes
// 691.2.
constexpr double railRows[] = {4.8, 7.8, 10.8};

const QColor wall("#2c7468"), wallDeep("#1d5a51"), gold("#eeab2b"), paper("#faf5ec"), curtain("#c0563d"),
    wood("#b7794a"), woodDark("#8a5532");

// A stripe of the awning with its scalloped hem.
Drawing awning()
{
    std::vector<Drawing> parts;
    constexpr double stripe = 64, depth = 86;
    for (int i = 0; i < 16; ++i) {
        const QColor colour = i % 2 ? paper : gold;
        const double left = i * stripe;
        parts.push_back(rectangle({left, 0, stripe, depth}, verticalGradient(lighter(colour, 0.1), colour)));
        // Centred on the lower edge of the stripe, so its upper half merges with the stripe and
        // its lower half hangs 22 below, down to y = 108.
        parts.push_back(ellipse({left, depth - 22, stripe, 44}, colour));
    }
    parts.push_back(rectangle({0, 0, 1024, 14}, darker(gold, 0.25)));
    // The shadow is given to the awning as a whole; shadowing the parts one by one would darken
    // the stripes where they meet.
    return layers(parts).shadowed(6, {0, 5}, 0.3);
}

// A draped curtain down one side, gathered at the top.
Drawing curtainAt(double left, bool mirrored)
{
    // Widest at the top, 92, and 58 at the foot. The booth places the mirrored one at 932, which
    // is 1024 - 92, so a change of width has to be made there too.
    QPainterPath path({0, 0});
    path.lineTo(92, 0);
    path.cubicTo({70, 240}, {40, 420}, {58, 768});
    path.lineTo(0, 768);
    path.closeSubpath();
    Drawing drawing = shape(path, horizontalGradient(darker(curtain, 0.15), lighter(curtain, 0.12))) +
                      line({24, 40}, {20, 760}, {translucent(darker(curtain, 0.35), 0.5), 5}) +
                      line({50, 30}, {36, 760}, {translucent(lighter(curtain, 0.3), 0.5), 4});
    if (mirrored)
        drawing = drawing.mirrored();
    return drawing.moved(left, 0);
}

// Little lights strung below the awning.
Drawing garland()
{
    QPainterPath wire({0, 110});
    std::vector<Drawing> bulbs;
    for (int i = 0; i < 8; ++i) {
        const double left = i * 128;
        wire.quadTo({left + 64, 150}, {left + 128, 110});
        for (const double t : {0.3, 0.7}) {
            const double x = left + t * 128;
            const double y = 110 + 4 * t * (1 - t) * 40 * 0.9;
            // The two bulbs of a span count as 3 and 7, which staggers the yellow ones. Span 0 has
            // yellow then pink, since 3 divides by three and 7 does not; span 1 has 4 and 8, so
            // both are pale; span 2 has 5 and 9, pink then yellow.
            const QColor glow = (i + int(t * 10)) % 3 == 0 ? QColor("#ffd25e") : (i % 2 ? paper : "#f4a38b");
            bulbs.push_back(circle({x, y + 10}, 16, translucent(glow, 0.25)) + circle({x, y + 10}, 8, glow));
        }
    }
    return shape(wire, {}, {woodDark, 3}) + layers(bulbs);
}

// Faint stars on the back wall, always in the same places.
Drawing wallStars()
{
    QRandomGenerator random(23);
    std::vector<Drawing> stars;
    for (int i = 0; i < 30; ++i) {
        // All stars draw from one sequence, so one more random number here would move every star
        // after it. The centres stay between x = 90 and 934, roughly the stretch the curtains
        // leave open.
        const QPointF at(90 + random.bounded(844.0), 170 + random.bounded(500.0));
        const double size = 14 + random.bounded(18.0);
        stars.push_back(
            noto("star").fit(boxAround(at, {size, size})).rotated(random.bounded(40.0) - 20).faded(0.14));
    }
    return layers(stars);
}

Drawing booth()
{
    const QRectF all = boxOf(backgroundSize);
    std::vector<Drawing> shelves;
    for (const double row : railRows) {
        const double y = row * unit;
        // The dark slot each rail runs in, where the targets wait out of sight.
        shelves.push_back(rectangle({0, y - 10, 1024, 40}, translucent(wallDeep, 0.8)));
    }
    // From back to front: the slots cover the stars, the curtains hang over the slots and the
    // counter, and the awning comes last to hide the curtains' tops.
    return rectangle(all, verticalGradient(wall, wallDeep)) + wallStars() + layers(shelves) +
           rectangle({0, 712, 1024, 56}, verticalGradient(wood, woodDark)) +
           rectangle({0, 708, 1024, 8}, gold) + curtainAt(0, false) + curtainAt(932, true) + garland() +
           awning();
}

// A rail: a wooden plank with a gold trim, in front of its targets.
Drawing rail()
{
    // The wood ends at y = 46 in a picture 52 high, which leaves a little room for the shadow
    // beneath.
    return (rectangle({0, 4, 1024, 40}, verticalGradient(lighter(wood, 0.15), wood)) +
            rectangle({0, 4, 1024, 6}, gold) + rectangle({0, 40, 1024, 6}, woodDark) + layers([] {
                // The lambda is called on the spot, so that the studs, at x = 40, 136 and on to
                // 1000, join the sum and fall under the same shadow.
                std::vector<Drawing> studs;
                for (int x = 40; x < 1024; x += 96)
                    studs.push_back(circle({double(x), 26}, 4, darker(wood, 0.3)));
                return studs;
            }()))
        .shadowed(4, {0, 4}, 0.35);
}

// A target: the picture on a round tin plate, clear against the dark wall.
Drawing target(const Drawing& picture, QColor plate)
{
    const QPointF middle(128, 128);
    return (circle(middle, 118, radialGradient(lighter(plate, 0.5), plate), {darker(plate, 0.35), 6}) +
            circle(middle, 100, {}, {translucent(Qt::white, 0.6), 4}) +
            picture.fit(boxAround(middle, {150, 150})))
        .shadowed(5, {0, 5}, 0.3);
}

// Stars flying out where a target was hit.
Drawing burst()
{
    const QPointF middle(128, 128);
    Drawing drawing = circle(middle, 30, translucent(QColor("#fff3c4"), 0.8));
    for (int ray = 0; ray < 10; ++ray) {
        const double angle = ray * M_PI / 5 + 0.3;
        // Long and short rays alternate. The long ones reach 104 and carry a star 38 wide, so they
        // end at most 104 + 19 = 123 from the middle, within the 128 there is.
        const double reach = ray % 2 ? 80 : 104;
        const QPointF to = middle + QPointF(std::cos(angle), std::sin(angle)) * reach;
        const QPointF from = middle + QPointF(std::cos(angle), std::sin(angle)) * 40;
        drawing = drawing + line(from, to, {translucent(gold, 0.8), ray % 2 ? 5.0 : 8.0}) +
                  noto("star").fit(boxAround(to, ray % 2 ? QSizeF(26, 26) : QSizeF(38, 38)));
    }
    return drawing;
}

// Reload: a cartridge inside an arrow that goes round it.
Drawing reload()
{
    const QPointF middle(64, 64);
    QPainterPath arc;
    // Without this move the path would begin with a straight line from (0, 0) to the arc.
    arc.arcMoveTo(boxAround(middle, {92, 92}), 120);
    arc.arcTo(boxAround(middle, {92, 92}), 120, 290);
    // Where the arc ends: 120 + 290 = 410 degrees, the same as 50, on a radius of 46. Path angles
    // run counter-clockwise while y grows downwards, hence the minus before the sine; the point is
    // about (93.6, 28.8). A change of start, sweep or radius must be repeated here, or the
    // arrowhead comes loose.
    const QPointF end = middle + QPointF(46 * std::cos(50 * M_PI / 180), -46 * std::sin(50 * M_PI / 180));
    return shape(arc, {}, {QColor("#23685f"), 11}) +
           polygon({end + QPointF(-18, -8), end + QPointF(14, -14), end + QPointF(6, 18)},
                   QColor("#23685f")) +
           rectangle({54, 34, 20, 58}, verticalGradient(lighter(gold, 0.2), gold), 9,
                     {darker(gold, 0.3), 3}) +
           rectangle({56, 76, 16, 14}, curtain, 3);
}

// The picture of a game's end on a soft round ground.
Drawing ending(const QString& picture, QColor ground)
{
    const QRectF box = boxOf({360, 360});
    // The picture's box is 220 square, so its corners lie about 156 from the middle, still inside
    // the disc of 170.
    return circle({180, 180}, 170, radialGradient(lighter(ground, 0.6), ground)) +
           noto(picture).fit(inset(box, 70)) + noto("sparkles").fit({250, 30, 80, 80}) +
           noto("sparkles").fit({40, 240, 60, 60});
}

} // namespace

void addShootingGallery(Package& package)
{
    package.background("playtime/gallery_booth", booth());
    package.picture("playtime/gallery_rail", {1024, 52}, rail());
    package.picture("playtime/gallery_stick", {24, 256},
                    rectangle({6, 0, 12, 256}, horizontalGradient(lighter(wood, 0.2), woodDark), 6));
    // The position in this table is the number in the file name, so the duck is gallery_target_0
    // and the fish gallery_target_3. The loop's bound is written separately and has to follow the
    // table's length.
    const std::pair<const char*, QColor> looks[] = {
        {"duck", "#f3d27a"}, {"bullseye", paper}, {"rabbit", "#cfe3f1"}, {"tropical-fish", "#f6c7b6"}};
    for (int i = 0; i < 4; ++i)
        package.picture(QStringLiteral("playtime/gallery_target_%1").arg(i), {256, 256},
                        target(noto(looks[i].first), looks[i].second));
    package.picture("playtime/gallery_burst", {256, 256}, burst());
    package.picture("playtime/gallery_reload", {128, 128}, reload());
    package.picture("playtime/gallery_clock", {80, 80}, noto("stopwatch").fit(boxOf({80, 80}, 4)));
    package.picture("playtime/gallery_timeup", {360, 360}, ending("alarm-clock", "#f4dcdc"));
    package.picture("playtime/gallery_victory", {360, 360}, ending("trophy", "#f8e6b8"));
}

} // namespace oskelund::packager
