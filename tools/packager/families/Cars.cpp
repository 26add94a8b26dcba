#include "families/Families.h"
#include "package/CrossProduct.h"

namespace oskelund::packager {
namespace {

constexpr QSize carSize{290, 210};
constexpr QRectF driverSeat{133, 58, 74, 74};

constexpr std::array paints = {Red, Blue, Yellow};
constexpr std::array bodies = {"cars/compact", "cars/van", "cars/pickup"};
constexpr std::array loads = {"cars/suitcases", "cars/canoe"};
// Their heads differ in outline and colour, which is all that shows in the pattern game.
constexpr std::array drivers = {"man-pilot-light-skin-tone", "woman-light-skin-tone-red-hair",
                                "construction-worker-medium-dark-skin-tone",
                                "woman-with-headscarf-medium-skin-tone"};

// Facing right. Load 0 and driver 0 are none.
Drawing car(int paint, int body, int load, int driver)
{
    const Drawing bodywork = art(bodies[body]).tinted(colour(paints[paint]));
    Drawing drawing = bodywork.without(".shell");
    if (driver > 0)
        drawing += noto(drivers[driver - 1]).fit(driverSeat, standing);
    if (load > 0)
        drawing += art(loads[load - 1]);
    return drawing + bodywork.without(".glass");
}

} // namespace

void addCars(Package& package)
{
    for (const Attributes& values : crossProduct({3, 3, 3, 5}))
        addToTable(package, PictureTable::Cars, values, carSize,
                   car(values[0], values[1], values[2], values[3]));
}

} // namespace oskelund::packager
