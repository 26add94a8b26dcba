/*
 * Builds each picture as layers from back to front and hands it to the package under a "home/" or
 * "ui/" name. Hills and grass come from ridge, plants from tuft, flower and tree, and the rest
 * from plain shapes and a few emoji. The horizon and the road are drawn in the coordinates of
 * horizonSize and boardSize and are shrunk only when they are added. The other drawings use the
 * pixels of the sizes that addHomeGround states, so a drawing and its size there have to change
 * together.
 */
#include "cast/Countryside.h"
#include "families/Families.h"

// The landscape of the home screen and the small illustrations of the screens around it.
namespace oskelund::packager {
namespace {

constexpr QSize horizonSize(1400, 168);
constexpr QSize boardSize(744, 441);
const QColor grass("#dfeac6");
// The road and the goal share sand and verge, so that the goal looks like the end of the same
// road.
const QColor sand("#f6ebcd");
const QColor verge("#d9c79b");

// Everything below a line through `tops`, down to the foot of a picture.
Drawing ridge(const QList<QPointF>& tops, double foot, const Fill& fill)
{
    // The curve has to run from one side to the other, because the two lines that follow drop to
    // the foot below its last point and return below its first. The fill closes the remaining
    // side.
    QPainterPath outline = curveThrough(tops);
    outline.lineTo(tops.back().x(), foot);
    outline.lineTo(tops.front().x(), foot);
    return shape(outline, fill);
}

Drawing horizon()
{
    const Drawing cloud = art("countryside/cloud");
    const double foot = horizonSize.height();
    // The sky comes first, then the sun's wide glow under its disc, the clouds and two ranges of
    // hills. Both ranges reach down to the foot, so the nearer one hides the lower part of the
    // farther one.
    Drawing drawing = layers({
        rectangle(boxOf(horizonSize), verticalGradient("#d3e7f0", "#fffbe9")),
        circle({560, 104}, 84, radialGradient("#fff4c4", translucent("#fff4c4", 0))),
        circle({560, 104}, 32, "#ffeaa6"),
        cloud.fit({410, 26, 110, 44}).faded(0.9),
        cloud.mirrored().fit({660, 14, 90, 36}).faded(0.8),
        cloud.fit({50, 20, 100, 40}).faded(0.8),
        ridge({{0, 112}, {170, 88}, {400, 104}, {580, 122}, {800, 92}, {1030, 108}, {1230, 84}, {1400, 104}},
              foot, "#c9dfd8"),
        ridge({{0, 128}, {260, 140}, {480, 120}, {720, 140}, {960, 126}, {1180, 136}, {1400, 118}}, foot,
              "#c3dbb6"),
    });
    // The first entry spells out std::pair so that the type of the list can be deduced; the bare
    // braces after it could not give it.
    for (const auto& [x, height] : {std::pair{96, 40},
                                    {124, 30},
                                    {470, 34},
                                    {496, 44},
                                    {520, 30},
                                    {1118, 42},
                                    {1146, 54},
                                    {1176, 36},
                                    {1330, 44}})
        drawing += tree({double(x), 150}, height);
    // The grass goes on after the trees and covers their feet where it rises above 150: near x
    // 1150 its line is at 148.
    return drawing +
           ridge({{0, 150}, {300, 158}, {560, 146}, {860, 160}, {1150, 148}, {1400, 158}}, foot, grass);
}

Drawing tuft(QPointF foot)
{
    Drawing blades;
    // A blade starts half as far to the side as it ends, for example at -2 for a tip at -4, so the
    // three fan out from a narrow base.
    for (const QPointF tip : {QPointF(-4, -6), QPointF(0, -8), QPointF(4, -6)})
        blades += line(foot + QPointF(tip.x() / 2, 0), foot + tip, {"#a5c385", 1.4});
    return blades;
}

Drawing flower(QPointF foot, QColor petals)
{
    const QPointF head = foot - QPointF(0, 11);
    Drawing drawing = line(foot, head, {"#8fb173", 1.5});
    // fromPolar measures anticlockwise with up as 90 degrees, so the first petal is straight above
    // the head. Petals of radius 2.6 at a distance of 3.4 leave a gap of 0.8 around the centre,
    // which the yellow disc of radius 2 covers.
    for (int petal = 0; petal < 5; ++petal)
        drawing += circle(QLineF::fromPolar(3.4, 90 + 72 * petal).p2() + head, 2.6, petals);
    return drawing + circle(head, 2, "#e9b13c");
}

// One road serves every length of path: it runs through the places of twelve steps, and the places of fewer
// lie along it.
Drawing road()
{
    // Turns shares of the board into pixels: {0.133, 0.16} becomes about {99, 70.6}. The list is
    // taken by value, so the points are changed in a copy. Bends and tufts both pass through here
    // and keep their places relative to each other if boardSize changes.
    const auto onBoard = [](QList<QPointF> fractions) {
        for (QPointF& point : fractions)
            point = {point.x() * boardSize.width(), point.y() * boardSize.height()};
        return fractions;
    };
    const QList<QPointF> bends = onBoard({{0.133, 0.16},
                                          {0.11, 0.33},
                                          {0.125, 0.55},
                                          {0.195, 0.76},
                                          {0.32, 0.83},
                                          {0.415, 0.68},
                                          {0.455, 0.47},
                                          {0.515, 0.26},
                                          {0.635, 0.155},
                                          {0.77, 0.2},
                                          {0.86, 0.39},
                                          {0.885, 0.6},
                                          {0.89, 0.83}});
    // From here on this name hides the function line() inside road().
    const QPainterPath line = curveThrough(bends);

    Drawing drawing;
    for (const QPointF foot : onBoard({{0.02, 0.66},
                                       {0.05, 0.9},
                                       {0.26, 0.56},
                                       {0.33, 0.53},
                                       {0.46, 0.94},
                                       {0.53, 0.6},
                                       {0.62, 0.42},
                                       {0.71, 0.46},
                                       {0.76, 0.96},
                                       {0.98, 0.28},
                                       {0.975, 0.58},
                                       {0.13, 0.97}}))
        drawing += tuft(foot);
    // The same curve is stroked twice, 47 wide and then 42 wide, which leaves a verge of 2.5 on
    // each side. The tufts lie beneath, so the road covers whatever part of them it meets.
    return drawing + shape(line, {}, {verge, 47}) + shape(line, {}, {sand, 42});
}

// Where the road ends. The play time's button, if there is one, covers it.
Drawing goal()
{
    constexpr QPointF centre(56, 56);
    constexpr QPointF foot(42, 88);
    constexpr QPointF top(42, 24);
    const QColor pennant("#3f8f7f");
    // The circle reaches 53 plus half of its 3.5 line, 54.75 from the centre, and so just fits a
    // picture of 112. The pole comes after the pennant to cover the pennant's left edge.
    return layers({
        circle(centre, 53, sand, {verge, 3.5}),
        ellipse(boxAround(foot, {40, 12}), verge),
        polygon({top + QPointF(2, 4), {86, 42}, {44, 57}}, pennant, {pennant, 3}),
        line(foot, top, {"#8a6a48", 4.5}),
        circle(top, 4.5, "#e9b13c"),
    });
}

Drawing grove()
{
    // The trees are in the order of their feet, at 96, 104 and 126, so that the nearer ones
    // overlap those behind.
    return tree({40, 96}, 78) + tree({112, 104}, 88) + tree({74, 126}, 118) + flower({22, 122}, Qt::white) +
           flower({122, 134}, "#f3b6c0") + flower({108, 140}, Qt::white);
}

Drawing pond()
{
    // The first point is repeated at the end to bring the curve back to its start.
    const QPainterPath shore = curveThrough({{24, 128},
                                             {60, 104},
                                             {130, 100},
                                             {196, 112},
                                             {212, 142},
                                             {168, 168},
                                             {96, 170},
                                             {38, 156},
                                             {24, 128}});
    const Stroke ripple{"#e4f3f5", 2.5};
    Drawing reeds;
    for (const auto& [x, height] : {std::pair{26.0, 36.0}, {35.0, 48.0}, {44.0, 32.0}}) {
        // The feet are drawn a third of the way towards the middle reed: those at 26 and 44 stand
        // at 29 and 41, and lean outwards. The brown head covers the top 9 pixels of the stalk.
        reeds += line({x + (35 - x) / 3, 134}, {x, 134 - height}, {"#86a96c", 2}) +
                 line({x, 134 - height}, {x, 143 - height}, {"#a8835a", 5});
    }
    return layers({
        tree({184, 106}, 100),
        shape(shore, verticalGradient("#a9d3de", "#c2e2e6"), {"#b7d29b", 6}),
        line({70, 150}, {104, 150}, ripple),
        line({158, 146}, {182, 146}, ripple),
        line({72, 120}, {92, 120}, ripple),
        noto("swan").fit({104, 96, 46, 46}, standing),
        reeds,
        flower({206, 182}, Qt::white),
        flower({220, 174}, "#f3b6c0"),
        flower({30, 184}, Qt::white),
    });
}

// One to three bars of three.
Drawing difficulty(int bars)
{
    Drawing drawing = circle({48, 48}, 48, "#e0eeea");
    for (int bar = 0; bar < 3; ++bar) {
        // The bars are 18, 33 and 48 high and all stand on y 70. They run from x 22 to 74, which
        // centres them in the circle. Those from `bars` on stay pale.
        const double height = 18 + 15 * bar;
        drawing +=
            rectangle({22.0 + 19 * bar, 70 - height, 14, height}, bar < bars ? "#23685f" : "#bcd6cf", 4);
    }
    return drawing;
}

} // namespace

void addHomeGround(Package& package)
{
    // These are large and soft, and in memory from the moment that the app starts.
    const auto addCoarse = [&](const QString& name, QSize size, const Drawing& drawing) {
        // Size and drawing shrink by the same factor, or the drawing would no longer fill its
        // picture. The horizon's 1400 by 168 becomes 1050 by 126.
        constexpr double scale = 0.75;
        package.picture(name, size * scale, drawing.transformed(QTransform::fromScale(scale, scale)));
    };
    addCoarse("home/horizon", horizonSize, horizon());
    addCoarse("home/road", boardSize, road());
    package.picture("home/goal", {112, 112}, goal());
    package.picture("home/grove", {150, 144}, grove());
    package.picture("home/pond", {236, 190}, pond());

    constexpr QSize hillsSize(512, 75);
    package.picture("ui/hills", hillsSize,
                    ridge({{0, 24}, {90, 10}, {230, 30}, {400, 12}, {512, 22}}, 75, "#e9ecd6") +
                        ridge({{0, 40}, {150, 48}, {320, 36}, {512, 46}}, 75, "#dde7c6"));
    // The numbers run against the bars: option 1 shows three bars and option 3 shows one.
    for (int option = 1; option <= 3; ++option)
        package.picture("ui/difficulty" + QString::number(option), {96, 96}, difficulty(4 - option));

    constexpr QSize size(104, 104);
    for (const auto& [name, emoji] : {std::pair{"tip", "light-bulb"},
                                      {"completed", "trophy"},
                                      {"information", "clipboard"},
                                      {"news", "newspaper"},
                                      {"lock", "locked"},
                                      {"tour", "compass"},
                                      {"progress", "chart-increasing"},
                                      {"path", "footprints"}})
        package.picture(QStringLiteral("home/") + name, size, noto(emoji).fit(boxOf(size, 4)));
}

} // namespace oskelund::packager
