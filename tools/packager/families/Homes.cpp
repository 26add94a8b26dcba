#include "families/Families.h"
#include "package/CrossProduct.h"

namespace oskelund::packager {
namespace {

constexpr QSize pictureSize{244, 190};

constexpr std::array paints = {Red, Violet, Yellow};
constexpr std::array shapes = {"homes/cottage", "homes/townhouse", "homes/tower"};
enum Detail { Plain, Fence, Tree };

// Every shape has a low wing on its right, so that its mirror image is plain to see.
Drawing home(int paint, int shape, int detail, bool mirrored)
{
    constexpr QRectF frame{0, 0, 118, 186};
    constexpr QRectF behindWing{58, 46, 60, 104};

    Drawing drawing = art(shapes[shape]).tinted(colour(paints[paint]));
    if (detail == Fence)
        drawing += art("homes/fence");
    if (detail == Tree)
        drawing = noto("deciduous-tree").stretched(behindWing) + drawing;
    drawing = drawing.clipped(frame).moved(boxOf(pictureSize).center() - frame.center());
    return mirrored ? drawing.mirrored() : drawing;
}

Drawing twoOf(const Drawing& home)
{
    const double shift = pictureSize.width() / 4.0;
    return home.moved(-shift, 0) + home.moved(shift, 0);
}

} // namespace

void addHomes(Package& package)
{
    for (const Attributes& values : crossProduct({3, 3, 3, 2, 2})) {
        const Drawing one = home(values[0], values[1], values[2], values[3] == 1);
        addToTable(package, PictureTable::Hous, values, pictureSize, values[4] == 0 ? one : twoOf(one));
    }
}

} // namespace oskelund::packager
