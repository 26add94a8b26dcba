#include "cast/Nouns.h"
#include "families/Families.h"
#include "games/phrases/Phrase.h"

namespace oskelund::packager {
namespace {

using phrases::Features;

// clang-format off
constexpr std::array<QSize, phrases::nounCount> largeSizes = {{
    // dog      cup         ball        car         book
    {218, 190}, {222, 180}, {190, 190}, {288, 160}, {290, 143},
    // table    chair       couch       slide       bed
    {344, 282}, {182, 280}, {330, 192}, {320, 222}, {330, 200},
}};
// clang-format on

// Far enough apart for small and large to be evident with nothing to compare them to. The small ones
// must still be made out at a third of their size, on a full sorting table.
constexpr std::array<double, phrases::sizeCount> sizeFactors = {0.64, 0.44, 1};

constexpr int margin = 3;

// By size. Two side by side must fit on the smaller stand, and clear it while they wait beside it.
constexpr std::array<int, phrases::sizeCount> widestInGroup = {176, 112, 272};

Drawing objectOf(Features features)
{
    const QColor tint = colour(features.colour);
    return features.noun == phrases::Table ? art("phrases/table").tinted(tint) : noun(features.noun, tint);
}

struct Arrangement {
    QSize canvas;
    std::vector<QRectF> boxes;
};

// A small thing has room around it, to be easy to pick up. Other games rely on these two canvases.
Arrangement smallAlone(int noun, QSize size)
{
    constexpr int book = 4;
    const QSize canvas = noun == book ? QSize(168, 83) : QSize(160, 160);
    // Raised a little, so that it does not sink to the front of a basket that it is centred in.
    const int foot = std::min(canvas.height(), 138);
    return {canvas, {{QPointF((canvas.width() - size.width()) / 2.0, foot - size.height()), size}}};
}

// Two side by side, and a third above them.
Arrangement arrange(Features features)
{
    QSize size = largeSizes[features.noun] * sizeFactors[features.size];
    if (features.count == 1 && features.size == phrases::Small)
        return smallAlone(features.noun, size);
    if (features.count == 1)
        return {size + QSize(2 * margin, margin), {{QPointF(margin, margin), size}}};

    size =
        size.scaled(std::min(size.width(), widestInGroup[features.size]), size.height(), Qt::KeepAspectRatio);
    constexpr int gap = 16;
    const int step = size.width() + gap;
    const int lowerRow = features.count == 3 ? margin + size.height() + gap / 2 : margin;
    Arrangement group{{step + size.width() + 2 * margin, lowerRow + size.height()},
                      {{QPointF(margin, lowerRow), size}, {QPointF(margin + step, lowerRow), size}}};
    if (features.count == 3)
        group.boxes.push_back({QPointF(margin + step / 2.0, margin), size});
    return group;
}

void addPicture(Package& package, Features features)
{
    const auto [canvas, boxes] = arrange(features);
    Drawing drawing;
    for (const QRectF& box : boxes)
        drawing += objectOf(features).fit(box, standing);
    package.picture(phrases::pictureName(features), canvas, drawing,
                    {.table = PictureTable::Lang,
                     .categories = {features.noun, features.size, features.colour, features.count - 1}});
}

} // namespace

// The table "lang": every noun in every size, colour and number.
void addObjectPictures(Package& package)
{
    for (int noun = 0; noun < phrases::nounCount; ++noun) {
        for (int size = 0; size < phrases::sizeCount; ++size) {
            for (int tint = 0; tint < phrases::colourCount; ++tint) {
                for (int count = 1; count <= phrases::maxObjectCount; ++count)
                    addPicture(package, {noun, size, tint, count});
            }
        }
    }
}

} // namespace oskelund::packager
