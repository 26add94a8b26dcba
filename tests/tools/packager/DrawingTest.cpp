/*
 * Tests drawings by rendering them and looking at the pixels: where the ink lies, which colours it
 * has and whether text fits its box. The fixture renders through one Studio at a fixed logical
 * size, and positions are compared in logical units rather than pixels. The test of cells needs no
 * picture, as it works on rectangles alone.
 */
#include "Workshop.h"

#include "drawing/Studio.h"
#include "families/Families.h"

#include <gtest/gtest.h>

namespace oskelund::packager {
namespace {

constexpr QSize size(100, 100);

class DrawingTest : public testing::Test {
protected:
    QImage render(const Drawing& drawing) { return m_studio.render(drawing, size); }
    QColor colourAt(const Drawing& drawing, QPoint logical)
    {
        // The image has two pixels to a logical unit, so (10, 50) is read at pixel (20, 100).
        return render(drawing).pixelColor(logical * 2);
    }

    Workshop m_workshop;
    // Declared after the workshop because it is built from that member's folders.
    Studio m_studio{m_workshop.folders.content, m_workshop.folders.noto};
};

TEST_F(DrawingTest, PlacesInkWhereItIsAskedFor)
{
    // A bar of 20 x 10, off centre in a frame that does not start at the origin.
    const Drawing bar = svg({10, 10, 40, 40}, R"(<rect x="10" y="20" width="20" height="10"/>)");
    // The box runs from 10 to 90 both ways. Fitting the ink, 20 wide, enlarges it four times to 80
    // by 40; placing by the frame, 40 wide, only doubles it to 40 by 20.
    const QRectF box = boxOf(size, 10);
    const struct {
        const char* what;
        Drawing drawing;
        QRectF ink;
    } cases[] = {
        {"as drawn", bar, {10, 20, 20, 10}},
        {"fit", bar.fit(box), {10, 30, 80, 40}},
        {"standing", bar.fit(box, standing), {10, 50, 80, 40}},
        {"placed by frame", bar.placed(box), {10, 30, 40, 20}},
        {"stretched", bar.stretched(box), box},
        {"mirrored in its frame", bar.mirrored(), {30, 20, 20, 10}},
        {"turned, then fit", bar.rotated(90).fit(box), {30, 10, 40, 80}},
        {"shrunk towards its foot", bar.fit(box, standing).scaled(0.5, standing), {30, 70, 40, 20}},
        {"clipped", bar.clipped(QRectF(20, 0, 50, 25)), {20, 20, 10, 5}},
        {"cut out", bar.cutOut(rectangle({0, 0, 25, 99}, Qt::red)), {25, 20, 5, 10}},
        {"outlined", bar.outlined(Qt::red, 3), {7, 17, 26, 16}},
    };
    for (const auto& [what, drawing, expected] : cases) {
        const QRectF ink = logical(QRectF(inkOf(render(drawing))));
        // Comparing two opposite corners covers both place and size. The tolerance of one unit
        // leaves room for soft edges.
        EXPECT_LE((ink.topLeft() - expected.topLeft()).manhattanLength(), 1) << what;
        EXPECT_LE((ink.bottomRight() - expected.bottomRight()).manhattanLength(), 1) << what;
    }
}

TEST_F(DrawingTest, TintsOnlyTheMarkedPartsAndKeepsTheFirstTint)
{
    // Three stripes, each 25 wide: one to tint, one to tint darker, and one that must keep its own
    // colour.
    const Drawing stripes = svg({0, 0, 100, 100}, R"(<path class="tint" fill="#888" d="M0 0h25v99H0z"/>
        <path class="tint-dark" d="M25 0h25v99H25z"/><path fill="#123456" d="M50 0h25v99H50z"/>)");
    const Drawing red = stripes.tinted(Qt::red).tinted(Qt::blue);
    EXPECT_EQ(colourAt(red, {10, 50}), QColor(Qt::red));
    // The darker tint is four fifths of the colour: 255 becomes 204.
    EXPECT_EQ(colourAt(red, {35, 50}), QColor(204, 0, 0));
    EXPECT_EQ(colourAt(red, {60, 50}), QColor("#123456"));
    EXPECT_EQ(colourAt(stripes.tinted(Qt::blue), {10, 50}), QColor(Qt::blue));
}

TEST_F(DrawingTest, RecolouringKeepsShadingAndShape)
{
    const Drawing blue = (rectangle({0, 0, 40, 100}, "#ffd2b1") + rectangle({40, 0, 40, 100}, "#855c52"))
                             .recoloured(colour(Blue));
    const QColor light = colourAt(blue, {20, 50});
    const QColor dark = colourAt(blue, {60, 50});
    EXPECT_NEAR(light.hue(), colour(Blue).hue(), 2);
    EXPECT_NEAR(dark.hue(), colour(Blue).hue(), 2);
    // The light half must stay clearly lighter than the dark one, or the shading would be lost in
    // the new hue.
    EXPECT_GT(light.lightness(), dark.lightness() + 40);
    // Nothing is drawn to the right of 80, and recolouring must not fill it.
    EXPECT_EQ(colourAt(blue, {90, 50}).alpha(), 0);
}

TEST_F(DrawingTest, TextOfEveryScriptShrinksIntoItsBox)
{
    const QRectF box(20, 40, 60, 20);
    const std::pair<Language, QString> cases[] = {
        {Language::DE, "Einkaufswagen"}, {Language::RU, "крокодил"}, {Language::CN, "长颈鹿"},
        {Language::KR, "기린"},          {Language::AR, "زرافة"},    {Language::FA, "کرگدن\nگربه"},
    };
    for (const auto& [language, words] : cases) {
        const QRectF ink = logical(QRectF(inkOf(render(text(words, box, {.language = language})))));
        // The box is widened by half a unit on each side for soft edges.
        EXPECT_TRUE(inset(box, -0.5).contains(ink)) << words.toStdString();
        // Text must fill the box in at least one direction, 60 wide or 20 high less one unit, so
        // shrinking it too far fails as well.
        EXPECT_TRUE(ink.width() >= 59 || ink.height() >= 19) << words.toStdString();
    }
}

TEST(Cells, AreAsManyAsAskedInsideTheBoxAndApart)
{
    const QRectF box(5, 5, 140, 90);
    for (int count = 1; count <= 12; ++count) {
        const std::vector<QRectF> group = cells(count, box, 12);
        ASSERT_EQ(std::ssize(group), count);
        for (const QRectF& cell : group) {
            EXPECT_TRUE(box.contains(cell)) << count;
            // With 12 as the third argument, a smaller group must get cells of the same size as a
            // group of twelve.
            EXPECT_EQ(cell.size(), cells(12, box).front().size()) << count;
            // The one cell that intersects is the cell itself. Cells that merely share an edge do
            // not count as intersecting.
            EXPECT_EQ(
                std::ranges::count_if(group, [&](const QRectF& other) { return other.intersects(cell); }), 1);
        }
    }
}

} // namespace
} // namespace oskelund::packager
