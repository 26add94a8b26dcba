/*
 * Draws the pictures of play time: bubbles, bursts and grounds for each theme, balloons for
 * transitions, the swipe hint and the menu tiles. addPlayTime walks through themes() and builds
 * the picture names from a theme's name and the index of each picture. ground() chooses its scene
 * by that same name, and the finished ground and first bubble are used again in the tiles. The
 * order of themes and of their pictures therefore matters as much as their content.
 */
#include "families/Families.h"
#include "playtime/arcade/chase/Tracks.h"

#include <QRandomGenerator>

#include <cmath>

namespace oskelund::packager {
namespace {

namespace chase = arcade::chase;

// The name does double duty, as a part of the picture names and as the key that ground() compares.
struct Theme {
    QString name;
    QColor tint;          // of its bubbles and bursts
    QStringList pictures; // the plain ones, then the one whose burst pushes the others away
};

Drawing picture(const QString& name)
{
    // The prefix marks a drawing of our own and is cut off before the lookup:
    // "art:animals/dinosaur" asks art for "animals/dinosaur". Other names go to noto unchanged.
    return name.startsWith("art:") ? art(name.mid(4)) : noto(name);
}

// clang-format off
const std::vector<Theme>& themes()
{
    // Built on the first call and shared afterwards. The lists differ in length, eight or nine
    // pictures, so the special last one has no fixed index. The tile of balloons picks themes by
    // their position here.
    static const std::vector<Theme> all = {
        {"dino",      "#8cc56f", {"sauropod", "t-rex", "art:animals/dinosaur", "dragon", "crocodile", "turtle",
                                  "hatching-chick", "volcano"}},
        {"space",     "#8fa8e8", {"rocket", "flying-saucer", "ringed-planet", "crescent-moon", "astronaut",
                                  "satellite", "alien", "glowing-star"}},
        {"transport", "#f0b561", {"automobile", "bus", "delivery-truck", "bicycle", "locomotive", "airplane",
                                  "helicopter", "sailboat", "fire-engine"}},
        {"animals",   "#e9a46f", {"dog-face", "cat-face", "lion", "monkey-face", "elephant", "panda",
                                  "rabbit-face", "frog", "owl"}},
        {"kids",      "#e48fb4", {"teddy-bear", "kite", "yo-yo", "puzzle-piece", "soccer-ball", "game-die",
                                  "nesting-dolls", "party-popper"}},
        {"food",      "#ef8f7a", {"red-apple", "banana", "grapes", "watermelon", "strawberry", "pizza",
                                  "cupcake", "carrot", "doughnut"}},
    };
    return all;
}
// clang-format on

constexpr QSize bubbleSize(200, 200);

// A soap bubble that holds the picture: clear in the middle, tinted at the rim, with a window of light.
Drawing bubble(const Drawing& inside, QColor tint)
{
    // The middle of bubbleSize. With its stroke the rim reaches 97.75 of the 100 available, and
    // the square of 120 for the picture has its corners about 85 from the middle, so they stay
    // inside the rim.
    const QPointF middle(100, 100);
    return circle(middle, 96, radialGradient(translucent(Qt::white, 0.3), translucent(tint, 0.7)),
                  {translucent(darker(tint, 0.25), 0.85), 3.5}) +
           inside.fit({40, 40, 120, 120}) +
           ellipse({46, 30, 48, 26}, translucent(Qt::white, 0.7)).rotated(-30) +
           circle({146, 150}, 7, translucent(Qt::white, 0.55));
}

// Rays and drops of the theme's colours, which the app widens and fades where a bubble burst.
Drawing burst(QColor tint)
{
    const QPointF middle(100, 100);
    Drawing drawing = circle(middle, 22, translucent(lighter(tint, 0.6), 0.7));
    // Twelve rays stand 30 degrees apart. The odd ones are shorter, thinner and turned by a
    // further 0.12 radians, so that the burst looks less regular.
    for (int ray = 0; ray < 12; ++ray) {
        const double angle = ray * M_PI / 6 + (ray % 2) * 0.12;
        // The long rays end at 92 with a drop of radius 7, so they reach 99 and just stay on the
        // canvas of 200.
        const double inner = 40, outer = ray % 2 ? 78 : 92;
        const QPointF from = middle + QPointF(std::cos(angle), std::sin(angle)) * inner;
        const QPointF to = middle + QPointF(std::cos(angle), std::sin(angle)) * outer;
        // Colours repeat after three rays and lengths after two, so each colour appears on both
        // long and short rays.
        const QColor colour = ray % 3 == 0 ? QColor("#ffd25e") : ray % 3 == 1 ? tint : lighter(tint, 0.4);
        drawing =
            drawing + line(from, to, {colour, ray % 2 ? 6.0 : 9.0}) + circle(to, ray % 2 ? 5 : 7, colour);
    }
    return drawing;
}

// Small scattered things of a ground, always in the same places.
Drawing scattered(int count, quint32 seed, const std::function<Drawing(QPointF, double)>& one, QRectF area)
{
    // A fixed seed gives the same sequence on each run. Drawing one more number inside the loop
    // would move the things that follow.
    QRandomGenerator random(seed);
    std::vector<Drawing> things;
    for (int i = 0; i < count; ++i) {
        const QPointF at(area.left() + random.bounded(area.width()),
                         area.top() + random.bounded(area.height()));
        // The last number, from 0 up to but not including 1, is left to the callback, which may
        // use it for size, strength or colour.
        things.push_back(one(at, random.bounded(1.0)));
    }
    return layers(things);
}

Drawing hill(double left, double right, double top, double bottom, QColor colour)
{
    // The ellipse is twice as high as the hill, so its upper half fills the span from top to
    // bottom. A hill from 520 to 900 is an ellipse down to 1280, at its widest at 900.
    return ellipse({left, top, right - left, 2 * (bottom - top)}, colour);
}

Drawing ground(const QString& name)
{
    // Within a scene, later parts cover earlier ones, so each sum runs from the sky to the nearest
    // things.
    const QRectF all = boxOf(backgroundSize);
    if (name == "dino") {
        // The volcano is faded to look distant. Its foot at 560 meets the crest of the right hill,
        // which is drawn after it.
        return rectangle(all, verticalGradient("#f6e7c4", "#d8ecc0")) +
               noto("volcano").fit({660, 390, 200, 170}, standing).faded(0.4) +
               hill(-200, 600, 520, 900, "#a9d18e") + hill(350, 1250, 560, 900, "#98c47c") +
               noto("palm-tree").fit({40, 360, 200, 300}, standing) +
               noto("palm-tree").mirrored().fit({820, 400, 180, 270}, standing) +
               noto("herb").fit({460, 660, 90, 90}, standing);
    }
    if (name == "space") {
        return rectangle(all, verticalGradient("#1d2550", "#3a3f78")) +
               scattered(
                   90, 7,
                   [](QPointF at, double size) {
                       // One number drives both radius and strength: stars run from 1.2 and 0.5 to
                       // nearly 3.4 and 0.9, so the larger ones are also brighter.
                       return circle(at, 1.2 + 2.2 * size, translucent(QColor("#fff7d6"), 0.5 + 0.4 * size));
                   },
                   all) +
               circle({880, 120}, 70, radialGradient("#ffe9b8", "#e8b46b")).faded(0.85) +
               ellipse({-120, 640, 600, 260}, radialGradient("#6b6fa8", "#4b4f86"));
    }
    if (name == "transport") {
        return rectangle(all, verticalGradient("#cfe9f7", "#eef7f0")) + hill(-300, 500, 470, 800, "#b6dca0") +
               hill(300, 1300, 440, 800, "#a5d190") + rectangle({0, 640, 1024, 128}, "#8b8f96") + layers([] {
                   std::vector<Drawing> dashes;
                   // Dashes start at 20 and come every 120. The ninth starts at 980 and runs over
                   // the right edge, so the road seems to go on.
                   for (int x = 20; x < 1024; x += 120)
                       dashes.push_back(rectangle({double(x), 698, 64, 10}, "#f4f1e6", 5));
                   return dashes;
               }()) +
               noto("cloud").fit({120, 80, 200, 120}).faded(0.9) +
               noto("cloud").fit({700, 120, 160, 100}).faded(0.8);
    }
    if (name == "animals") {
        return rectangle(all, verticalGradient("#fbe3c0", "#f3edd0")) +
               circle({820, 170}, 80, radialGradient("#fff3c4", "#f8cf7a")).faded(0.8) +
               hill(-300, 700, 540, 900, "#d6cf86") + hill(300, 1300, 580, 900, "#c8c177") +
               noto("deciduous-tree").fit({30, 370, 240, 300}, standing) +
               noto("deciduous-tree").fit({800, 440, 170, 220}, standing);
    }
    if (name == "kids") {
        return rectangle(all, verticalGradient("#fdf0f4", "#f6e6ee")) +
               scattered(40, 11,
                         [](QPointF at, double size) {
                             // Larger dots are pink and smaller ones blue. Their centres stay
                             // above 560 and their radius below 18, so none reaches the floor at
                             // 600.
                             return circle(at, 10 + 8 * size,
                                           translucent(QColor(size > 0.5 ? "#f6c4d7" : "#c9dcf5"), 0.6));
                         },
                         {0, 0, 1024, 560}) +
               rectangle({0, 600, 1024, 168}, verticalGradient("#e6c79d", "#d7b487"));
    }
    // A picnic: a cream wall over a checked cloth.
    std::vector<Drawing> checks;
    // Sixteen columns of 64 and four rows of 48 fill the cloth of 1024 by 192 exactly. Only
    // squares with an even sum of row and column are painted, and the cloth shows through as the
    // others. This scene also serves any name that has no branch above, so a new theme needs its
    // own.
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 16; ++column) {
            if ((row + column) % 2 == 0)
                checks.push_back(rectangle({column * 64.0, 576 + row * 48.0, 64, 48}, "#f2b8ad"));
        }
    }
    return rectangle(all, verticalGradient("#fdf5e6", "#f6ead2")) +
           rectangle({0, 576, 1024, 192}, "#fbeee6") + layers(checks) +
           noto("potted-plant").fit({60, 420, 130, 160}, standing).faded(0.9);
}

// A balloon on a string, for the transitions.
Drawing balloon(QColor colour)
{
    // String and knot come before the balloon, whose lower end at 110 hides the tip of the knot at
    // 108.
    QPainterPath string({50, 116});
    string.cubicTo({40, 130}, {62, 142}, {48, 158});
    return shape(string, {}, {darker(colour, 0.3), 2}) +
           polygon({{44, 118}, {56, 118}, {50, 108}}, darker(colour, 0.1)) +
           ellipse({8, 4, 84, 106}, radialGradient(lighter(colour, 0.25), colour)) +
           ellipse({24, 18, 20, 30}, translucent(Qt::white, 0.55)).rotated(20);
}

// A tile of a menu: the theme's ground behind one of its bubbles.
Drawing tile(const Drawing& back, const Drawing& front)
{
    const QRectF box = boxOf({220, 220});
    // The ground is drawn 360 by 270, which keeps the proportions of 1024 by 768. Moving it 70 to
    // the left centres it, so 70 is cut from either side and 50 from the bottom. The bubble needs
    // no clipping, as its margin of 30 keeps it off the corners.
    return back.stretched({-70, 0, 360, 270}).clipped(rectangle(box, Qt::white, 28)) +
           front.fit(boxOf({220, 220}, 30));
}

const QColor meadow("#a5d190"), deepGreen("#8cc56f"), pine("#6f9f5a"), road("#8b8f96"), kerb("#d6cdbb"),
    paint("#f4f1e6");

// A cloud of a few flat facets.
Drawing cloud(QPointF at, double size)
{
    // Facets are given in a frame 30 wide and 10 high whose top left corner is `at`, so a size of
    // 1.6 makes a cloud of 48 by 16.
    const auto p = [&](double x, double y) { return at + QPointF(x, y) * size; };
    return polygon({p(0, 10), p(6, 2), p(16, 0), p(24, 4), p(30, 10)}, translucent(Qt::white, 0.9)) +
           polygon({p(6, 10), p(12, 4), p(20, 6), p(24, 10)}, translucent(QColor("#eef3f6"), 0.9));
}

// A pine of two facets, as the chase's low trees are.
Drawing pineTree(QPointF foot, double height)
{
    // This is half the width. The two facets meet in the upright above the foot, and the darker
    // right one makes the light come from the left.
    const double w = height * 0.42;
    return polygon({foot + QPointF(-w, 0), foot + QPointF(0, -height), foot}, pine) +
           polygon({foot, foot + QPointF(0, -height), foot + QPointF(w, 0)}, darker(pine, 0.15));
}

// A road seen from its side, from `top` down to `bottom`, with kerbs and a dashed middle.
Drawing sideRoad(double top, double bottom)
{
    // The kerbs are drawn over the road and stick out 3 beyond it on both sides, so neighbours
    // need that much room. The width of 220 is that of a tile.
    std::vector<Drawing> parts{rectangle({0, top, 220, bottom - top}, road),
                               rectangle({0, top - 3, 220, 4}, kerb),
                               rectangle({0, bottom - 1, 220, 4}, kerb)};
    for (double x = 6; x < 220; x += 44)
        parts.push_back(rectangle({x, (top + bottom) / 2 - 2, 24, 4}, paint, 2));
    return layers(parts);
}

Drawing coin(QPointF at)
{
    return circle(at, 9, "#eeab2b") + circle(at, 5.5, lighter(QColor("#eeab2b"), 0.3));
}

// A block of the city: walls, bands of windows and a roof, flat or gabled.
Drawing building(double left, double width, double top, double bottom, QColor walls, bool gabled)
{
    std::vector<Drawing> parts{rectangle({left, top, width, bottom - top}, walls)};
    // A band is 6 high and is drawn only if 8 fit above the bottom. Walls from 78 to 152 get five
    // bands, the last at 142.
    for (double y = top + 8; y + 8 < bottom; y += 14)
        parts.push_back(rectangle({left + 4, y, width - 8, 6}, "#5d7083"));
    if (gabled)
        parts.push_back(
            polygon({{left - 3, top}, {left + width / 2, top - 14}, {left + width + 3, top}}, "#c8643b"));
    else
        parts.push_back(rectangle({left + 5, top - 5, 12, 5}, darker(walls, 0.2)));
    return layers(parts);
}

// The tile of each car chase track: the car on its road, on the track's own ground.
Drawing chaseTile(chase::Terrain terrain)
{
    const QRectF box = boxOf({220, 220});
    // The sky is common to the tracks. A terrain without a case below would show nothing else.
    Drawing scene = rectangle(box, verticalGradient("#cfe7f3", "#eef7f0"));
    const Drawing car = noto("racing-car");
    switch (terrain) {
    case chase::Terrain::Flat:
        scene += cloud({28, 30}, 1.6) + cloud({140, 52}, 1.1) + rectangle({0, 118, 220, 102}, meadow);
        // The shift of odd trees and the remainder vary the row without random numbers: the
        // heights run 16, 23, 21, 19, 17, 24, 22.
        for (int k = 0; k < 7; ++k)
            scene += pineTree({12.0 + k * 33 + (k % 2) * 6, 120}, 16 + (k * 7) % 9);
        scene += sideRoad(150, 194) + coin({188, 172}) + car.fit({30, 120, 130, 66}, standing);
        break;
    case chase::Terrain::Hills: {
        scene +=
            cloud({120, 26}, 1.4) +
            polygon({{0, 112}, {46, 84}, {92, 104}, {150, 74}, {220, 100}, {220, 220}, {0, 220}}, meadow);
        scene += pineTree({50, 90}, 16) + pineTree({150, 80}, 18) + pineTree({172, 88}, 14);
        const QList<QPointF> crest = {{0, 180}, {38, 160}, {70, 144}, {160, 144}, {192, 160}, {220, 174}};
        // The outline follows the crest and returns along it in reverse, 24 lower. Without the
        // reversal the polygon would cross itself.
        QList<QPointF> band = crest;
        for (auto at = crest.rbegin(); at != crest.rend(); ++at)
            band.push_back(*at + QPointF(0, 24));
        QList<QPointF> below = crest;
        below.append({{220, 220}, {0, 220}});
        // The green below the crest goes first, since it also covers the area of the road.
        scene += polygon(below, deepGreen) + polygon(band, road);
        // One dash for each stretch, from 30 to 60 percent of its length and 12 down, which is
        // half the road's thickness. On the level stretch from 70 to 160 it runs from 97 to 124.
        for (int k = 0; k + 1 < crest.size(); ++k)
            scene += line(crest[k] + (crest[k + 1] - crest[k]) * 0.3 + QPointF(0, 12),
                          crest[k] + (crest[k + 1] - crest[k]) * 0.6 + QPointF(0, 12), {paint, 3.5});
        // The car is not tilted, so it belongs on the level stretch. Its foot at 158 lies between
        // the road's sides at 144 and 168.
        scene += coin({196, 152}) + car.fit({62, 104, 104, 54}, standing);
        break;
    }
    case chase::Terrain::City:
        // The blocks share their foot at 152 and stand 4 apart, which leaves room for the eaves of
        // the gabled ones, 3 on either side.
        scene += building(4, 40, 78, 152, "#faf5ec", false) + building(48, 34, 100, 152, "#e6c98f", true) +
                 building(86, 44, 58, 152, lighter(QColor("#23685f"), 0.55), false) +
                 building(134, 34, 96, 152, "#c8643b", true) + building(172, 44, 70, 152, "#cfe2ea", false);
        scene += sideRoad(158, 202) + rectangle({0, 204, 220, 16}, kerb) + coin({190, 180}) +
                 car.fit({30, 128, 130, 66}, standing);
        break;
    }
    // Clipping comes last, so that the rounded corners cut whatever was added to the scene.
    return scene.clipped(rectangle(box, Qt::white, 28));
}

} // namespace

void addPlayTime(Package& package)
{
    const QColor balloonColours[] = {"#ef8f7a", "#f3c95c", "#8cc56f", "#7fb3e6", "#c59ae6", "#f0a3c4"};
    // The bound must match the number of colours above, and the index becomes part of the
    // picture's name.
    for (int i = 0; i < 6; ++i)
        package.picture(QStringLiteral("playtime/balloon_%1").arg(i), {100, 160}, balloon(balloonColours[i]));
    package.picture("playtime/swipe", {96, 64},
                    noto("backhand-index-pointing-right").fit({24, 4, 48, 56}) +
                        line({4, 32}, {18, 32}, {"#23685f", 5}) + line({78, 32}, {92, 32}, {"#23685f", 5}) +
                        polygon({{2, 32}, {12, 24}, {12, 40}}, "#23685f") +
                        polygon({{94, 32}, {84, 24}, {84, 40}}, "#23685f"));

    // Holds the first bubble of each theme in the order of themes(), for the tile of balloons at
    // the end.
    std::vector<Drawing> firstBubbles;
    for (const Theme& theme : themes()) {
        const QString prefix = "playtime/" + theme.name;
        for (int i = 0; i < theme.pictures.size(); ++i) {
            // Odd pictures get a lighter bubble for variety. Index 0 keeps the plain tint, so the
            // bubble on the tile is the same as picture 0 of the theme.
            const QColor tint = i % 2 ? lighter(theme.tint, 0.3) : theme.tint;
            package.picture(QStringLiteral("%1_%2").arg(prefix).arg(i), bubbleSize,
                            bubble(picture(theme.pictures[i]), tint));
        }
        package.picture(prefix + "_burst", bubbleSize, burst(theme.tint));
        // Drawn once and used twice, as the full background and, cut down, behind the bubble of
        // the tile.
        const Drawing back = ground(theme.name);
        package.background(prefix + "_bg", back);
        const Drawing front = bubble(picture(theme.pictures[0]), theme.tint);
        package.picture("playtime/tile_" + theme.name, {220, 220}, tile(back, front));
        firstBubbles.push_back(front);
    }
    // The other kinds and the arcade games: a picture on a soft ground of its own colour.
    const std::pair<QString, std::pair<QString, QColor>> others[] = {
        {"fun", {"joystick", "#d9e6f6"}},      {"drawing", {"artist-palette", "#f8e6d0"}},
        {"videos", {"television", "#e4dcf3"}}, {"basketball", {"basketball", "#f6dfcf"}},
        {"fly", {"bird", "#d6ecf6"}},          {"shooting", {"bullseye", "#f4dcdc"}},
        {"towers", {"brick", "#efe3cf"}},
    };
    for (const auto& [name, look] : others) {
        package.picture(
            "playtime/tile_" + name, {220, 220},
            rectangle(boxOf({220, 220}), radialGradient(lighter(look.second, 0.5), look.second), 28) +
                noto(look.first).fit(boxOf({220, 220}, 36)));
    }
    // A new track needs an entry here for its name and a case in chaseTile for its scene.
    const std::pair<chase::Terrain, const char*> tracks[] = {
        {chase::Terrain::Flat, "flat"}, {chase::Terrain::Hills, "hills"}, {chase::Terrain::City, "city"}};
    for (const auto& [terrain, name] : tracks)
        package.picture(QStringLiteral("playtime/tile_chase_%1").arg(name), {220, 220}, chaseTile(terrain));
    package.picture("playtime/tile_balloons", {220, 220},
                    rectangle(boxOf({220, 220}), verticalGradient("#cfe9f7", "#eef7f0"), 28) +
                        firstBubbles[1].fit({20, 24, 110, 110}) + firstBubbles[3].fit({96, 40, 104, 104}) +
                        firstBubbles[5].fit({50, 100, 110, 110}));
}

} // namespace oskelund::packager
