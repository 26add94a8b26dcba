#include "families/Families.h"
#include "package/CrossProduct.h"

namespace oskelund::packager {
namespace {

constexpr QSize insectSize{240, 231};

// Light enough for the dark patterns to show.
constexpr std::array paints = {"#ee4036", "#4cb84f", "#3f92f0", "#ffd324", "#b877e6"};
constexpr std::array kinds = {"insects/ladybird", "insects/bee", "insects/dragonfly", "insects/ant",
                              "insects/stag-beetle"};
// Each drawing holds both patterns. These are left out for a plain, a spotted and a striped body.
constexpr std::array hiddenPatterns = {".spots, .stripes", ".stripes", ".spots"};
// Heading up, left and down.
constexpr std::array turns = {0, -90, 180};

} // namespace

void addInsects(Package& package)
{
    for (const Attributes& values : crossProduct({5, 5, 3, 3})) {
        const Drawing insect =
            art(kinds[values[1]]).tinted(paints[values[0]]).without(hiddenPatterns[values[2]]);
        addToTable(package, PictureTable::Bugs, values, insectSize,
                   insect.placed(boxOf(insectSize, 6)).rotated(turns[values[3]]));
    }
}

} // namespace oskelund::packager
