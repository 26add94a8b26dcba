/*
 * Places drawings on the 128 by 128 icon. Most functions scale their subjects into fixed boxes in
 * icon coordinates, so their results go onto the disc as they are; gap, figures and wordCard
 * instead return loose pieces in a space of their own, which the caller still has to fit. Richer
 * motifs are built from simpler ones, as continued is from four and gap.
 */
#include "icons/Motifs.h"

#include "drawing/Colours.h"
#include "drawing/Shapes.h"
#include "drawing/Text.h"

namespace oskelund::packager::motif {
namespace {

const QColor teal("#23685f");

// With an arrow that points into it.
Drawing tray(double x)
{
    // `x` is the middle of the tray: tray(38) spans 17 to 59 at its rim and tray(90) 69 to 111,
    // which leaves 10 between them.
    return polygon({{x - 21, 84}, {x + 21, 84}, {x + 16, 101}, {x - 16, 101}}, "#c99a5b", {"#c99a5b", 3}) +
           polygon({{x - 6, 77}, {x + 6, 77}, {x, 87}}, teal, {teal, 2});
}

} // namespace

Drawing alone(const Drawing& subject)
{
    return subject.fit({21, 21, 86, 86});
}

Drawing wide(const Drawing& scene)
{
    return scene.fit({12, 27, 104, 72});
}

Drawing pair(const Drawing& left, const Drawing& right)
{
    return wide(left.fit({0, 0, 50, 64}, standing) + right.fit({54, 0, 50, 64}, standing));
}

Drawing four(const Drawing& a, const Drawing& b, const Drawing& c, const Drawing& d)
{
    return a.fit({20, 22, 42, 40}) + b.fit({66, 22, 42, 40}) + c.fit({20, 66, 42, 40}) +
           d.fit({66, 66, 42, 40});
}

Drawing gap()
{
    return circle({20, 20}, 18, Qt::white, {teal, 2}) + text("?", {0, 0, 40, 40}, {28, teal, true});
}

Drawing figures(const QString& sum)
{
    return text(sum, {0, 0, 400, 160}, {56, teal, true});
}

Drawing wordCard(const QString& word)
{
    return rectangle({0, 0, 80, 36}, Qt::white, 7, {"#b9a98c", 2}) +
           text(word, {4, 0, 72, 36}, {27, teal, true});
}

Drawing named(const Drawing& subject)
{
    const Drawing bubble =
        rectangle({0, 0, 36, 25}, Qt::white, 11) + polygon({{18, 22}, {30, 33}, {28, 20}}, Qt::white);
    Drawing dots;
    for (const double x : {10, 18, 26})
        dots += circle({x, 12.5}, 2.6, teal);
    return subject.fit({27, 42, 74, 68}) + (bubble.outlined(teal, 1.5) + dots).moved(36, 9);
}

// Not a red cross, which on the path would say that the game was failed.
Drawing negated(const Drawing& subject)
{
    return subject.fit({25, 25, 78, 78}) + line({30, 98}, {98, 30}, {teal, 6}).outlined(Qt::white, 2);
}

Drawing sorted(const Drawing& left, const Drawing& right)
{
    const auto overTray = [](const Drawing& thing, double x) {
        return thing.fit({x - 24, 27, 48, 46}, standing) + tray(x);
    };
    return overTray(left, 38) + overTray(right, 90);
}

Drawing sorted(const Drawing& scene)
{
    // The trays are fitted as one drawing, so they keep their distance in proportion while they
    // shrink into a strip 22 high below the scene.
    return scene.fit({24, 11, 80, 76}, standing) + (tray(38) + tray(90)).fit({28, 90, 72, 22});
}

Drawing continued(const Drawing& first, const Drawing& second)
{
    // Reads as A, B, A and a question mark, so `second` is the answer that the gap asks for.
    return four(first, second, first, gap());
}

Drawing assembled(const Drawing& part, const Drawing& detail, const Drawing& whole)
{
    return part.fit({26, 17, 32, 30}) + figures("+").fit({59, 27, 11, 11}) + detail.fit({73, 20, 27, 25}) +
           whole.fit({25, 51, 78, 60});
}

Drawing badge(const Drawing& sign)
{
    // With its radius of 21 the circle reaches x 124 and y 4, so it stays inside the icon while it
    // crosses the disc's edge.
    constexpr QPointF centre(103, 25);
    return circle(centre, 21, Qt::white, {teal, 2.5}) + sign.fit(boxAround(centre, {28, 28}));
}

} // namespace oskelund::packager::motif
