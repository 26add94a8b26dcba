/*
 * Adds the basket, then one soft floor shadow per kind of furniture and one picture per tint of
 * it. The tables footprints and phrases::furniturePlaces are read with the same index, which also
 * gives the kind's number, so the rows have to stay in the order of the kinds that start at
 * phrases::Table. All tints of a kind name the same shadow picture.
 */
#include "cast/Nouns.h"
#include "families/Families.h"
#include "games/phrases/PhraseLayout.h"

namespace oskelund::packager {
namespace {

// In stage pixels.
struct Footprint {
    QSizeF frame;           // of the drawing
    QList<QPointF> corners; // of the floor that it covers
    double narrowing = 1;   // keeps it from hiding what is put behind it
};

// clang-format off
const std::array<Footprint, phrases::furniturePlaces.size()> footprints = {{
    {{1340,  790}, {{360, 1030}, {1200, 1030}, {1370, 1280}, {240, 1280}}},      // table
    {{ 700, 1080}, {{600, 1020}, {1060, 1080}, { 950, 1280}, {460, 1240}}, 0.9}, // chair
    {{1200,  700}, {{390,  930}, {1250,  930}, {1375, 1110}, {280, 1110}}},      // couch
    {{1240,  860}, {{480,  920}, {1280,  920}, {1420, 1190}, {230, 1190}}},      // slide
    {{1320,  800}, {{330,  990}, {1290,  990}, {1430, 1205}, {215, 1205}}},      // bed
}};
// clang-format on

QSize logicalSize(QSizeF onStage)
{
    return (onStage / globalScale).toSize();
}

void addShadow(Package& package, const QString& name, const Footprint& footprint, QPointF topLeft)
{
    // The picture starts at topLeft and ends 18 pixels, three times the blur, beyond the rightmost
    // and lowest corner, so that the soft edge is not cut off there. On the left and above, the
    // only room for it is what topLeft leaves.
    constexpr double blur = 6;
    QPolygonF corners;
    for (const QPointF corner : footprint.corners)
        corners << logical(corner - topLeft);
    const QPointF extent = corners.boundingRect().bottomRight() + QPointF(3 * blur, 3 * blur);
    package.picture(name, QSize(qRound(extent.x()), qRound(extent.y())),
                    polygon(corners, translucent("#4a3a24", 0.2)).blurred(blur));
}

} // namespace

// The table "prep", and the basket that is set around its furniture.
void addFurniture(Package& package)
{
    package.picture(phrases::basketPicture, phrases::basketSize,
                    art("phrases/basket").placed(boxOf(phrases::basketSize)));

    for (std::size_t index = 0; index < footprints.size(); ++index) {
        const int kind = phrases::Table + int(index);
        const QString shadow = QStringLiteral("prep_%1_shadow").arg(kind);
        addShadow(package, shadow, footprints[index], phrases::furniturePlaces[index].shadow);

        // The picture keeps the size of the full frame: a narrowing of 0.9 makes the drawing
        // slimmer inside it, not the picture.
        const QSize size = logicalSize(footprints[index].frame);
        for (int tint = 0; tint < phrases::colourCount; ++tint) {
            package.picture(
                QStringLiteral("prep_%1%2").arg(kind).arg(tint), size,
                noun(kind, colour(tint)).placed(boxOf(size)).scaled(footprints[index].narrowing, 1, {0, 0}),
                {.table = PictureTable::Prep, .categories = {kind, tint}, .shadow = shadow});
        }
    }
}

} // namespace oskelund::packager
