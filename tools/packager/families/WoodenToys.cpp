#include "games/categories/WoodenToys.h"
#include "cast/Animals.h"
#include "families/Families.h"
#include "package/CrossProduct.h"

namespace oskelund::packager {
namespace {

// All sizes share one canvas, so that a toy keeps its centre.
constexpr QSize toySize{304, 304};
// Medium, small and large. The large ones just fit side by side on a sorting table.
constexpr std::array sides = {220.0, 162.0, 296.0};

// Facing left, right and up.
Drawing oriented(const Drawing& toy, int orientation)
{
    return orientation == 0 ? toy : orientation == 1 ? toy.mirrored() : toy.rotated(90);
}

// The toy painted on the floor of a hollow that is cut to its outline.
Drawing hollowFor(const Drawing& toy)
{
    const Drawing floor = toy.silhouette("#f3e4c8");
    const Drawing rimShadow = floor.silhouette(Qt::black).cutOut(floor.moved(4, 5)).faded(0.3);
    return floor.outlined("#8a6238", 3) + toy.faded(0.85) + rimShadow;
}

} // namespace

void addWoodenToys(Package& package)
{
    for (const Attributes& values : crossProduct({5, 10, 3, 3})) {
        const double side = sides[values[2]];
        const Drawing upright = woodenToy(values[1], colour(categories::woodenToyColours[values[0]]))
                                    .fit(boxAround(boxOf(toySize).center(), {side, side}));
        const Drawing toy = oriented(upright, values[3]);
        addToTable(package, PictureTable::Wood, values, toySize, toy);
        package.picture("woho_" + digits(values), toySize, hollowFor(toy));
    }
}

} // namespace oskelund::packager
