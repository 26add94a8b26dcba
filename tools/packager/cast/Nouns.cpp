/*
 * Finds a noun's drawing by number. The first ten are single drawings tinted as a whole, in the
 * caller's colour or an everyday one from the table; the other five are places with colours of
 * their own, two of them put together from several drawings.
 */
#include "cast/Nouns.h"

#include "drawing/Colours.h"

#include <array>

namespace oskelund::packager {
namespace {

// A row's position is the noun's number.
struct Tintable {
    const char* name;
    SharedColour everyday;
};

// clang-format off
constexpr auto tintables = std::to_array<Tintable>({
    {"dog", Brown},   {"cup", Blue},    {"ball", Red},    {"car", Red},   {"book", Green},
    {"table", Brown}, {"chair", Brown}, {"couch", Green}, {"slide", Red}, {"bed", Blue},
});
// clang-format on

Drawing school()
{
    // The building alone could be a town hall.
    return noto("school").fit({0, 0, 170, 160}, standing) +
           art("places/blackboard").fit({116, 86, 84, 88}, standing) +
           noto("backpack").fit({4, 126, 46, 48}, standing);
}

Drawing bathroom()
{
    // The room comes first, so that the bathtub and toilet stand in front of it.
    return art("places/bathroom") + noto("bathtub").fit({8, 20, 126, 138}, standing) +
           noto("toilet").fit({136, 74, 56, 84}, standing);
}

} // namespace

Drawing noun(int number, QColor colour)
{
    // Throws std::out_of_range for the places, 10 to 14, which have no row to tint.
    return art(QStringLiteral("nouns/") + tintables.at(number).name).tinted(colour);
}

Drawing noun(int number)
{
    // The places must be caught before the table is asked; 15 or -1 falls through to `at`, which
    // throws.
    switch (number) {
    case 10: return art("places/playground");
    case 11: return art("places/swings");
    case 12: return school();
    case 13: return art("places/kitchen");
    case 14: return bathroom();
    default: return noun(number, colour(tintables.at(number).everyday));
    }
}

} // namespace oskelund::packager
