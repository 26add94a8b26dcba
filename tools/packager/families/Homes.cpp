#include "families/Families.h"
#include "package/CrossProduct.h"

namespace oskelund::packager {
namespace {

constexpr QSize pictureSize{244, 190};
// Where a single house stands.
constexpr QRectF plot{72, 10, 100, 158};

constexpr std::array paints = {Red, Violet, Yellow};
constexpr std::array shapes = {"homes/cottage", "homes/townhouse", "homes/tower"};
enum Detail { Plain, Fence, Tree };

// Every shape has a low wing on its right, so that its mirror image is plain to see.
Drawing home(int paint, int shape, int detail, bool mirrored)
{
    constexpr QRectF frame{0, 0, 118, 186}; // of the drawings
    constexpr QRectF behindWing{58, 46, 60, 104};

    Drawing drawing = art(shapes[shape]).tinted(colour(paints[paint]));
    if (detail == Fence)
        drawing += art("homes/fence");
    if (detail == Tree)
        drawing = noto("deciduous-tree").stretched(behindWing) + drawing;
    drawing = drawing.clipped(frame).placed(plot);
    return mirrored ? drawing.mirrored() : drawing;
}

// The lawn shows which two belong together when pairs stand in a row.
Drawing onLawn(const Drawing& home, int count)
{
    const double width = count * plot.width();
    const double left = plot.center().x() - width / 2;
    Drawing drawing = rectangle({left - 6, plot.bottom() - 4, width + 12, 15}, "#8cbf6b", 7);
    for (int i = 0; i < count; ++i)
        drawing += home.moved(left - plot.left() + i * plot.width(), 0);
    return drawing;
}

} // namespace

void addHomes(Package& package)
{
    for (const Attributes& values : crossProduct({3, 3, 3, 2, 2})) {
        const Drawing one = home(values[0], values[1], values[2], values[3] == 1);
        addToTable(package, PictureTable::Hous, values, pictureSize, onLawn(one, values[4] + 1));
    }
}

} // namespace oskelund::packager
