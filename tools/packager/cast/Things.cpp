/*
 * Maps the clips' numbers to drawings through two tables, mixing Noto's pictures, our own and two
 * people. Each table is built whole on the first call that needs it and kept until the program
 * ends, so later calls only look up an entry. The drawings keep the frames that they came with,
 * except the pairs, which are composed here.
 */
#include "cast/Things.h"

#include "cast/People.h"

#include <array>

namespace oskelund::packager {
namespace {

// For words that are spoken in the plural.
Drawing pairOf(const Drawing& one)
{
    // The first copy is smaller, higher and further right, so it looks like the one behind; the
    // second overlaps it in front. Together their boxes span 136 by 126.
    return one.fit({48, 0, 88, 88}, standing) + one.fit({0, 26, 100, 100}, standing);
}

} // namespace

// The language lets one thread build the table while others wait, and if building throws, the next
// call tries again. As all entries are made together, one that fails stops every number, not just
// its own. The remark after each row gives the number of its first entry: 8 is the pair of roller
// skates and 11 the runner.
Drawing vehicle(int number)
{
    // clang-format off
    static const std::array<Drawing, vehicleCount> drawings = {
        noto("rocket"),          noto("airplane"),       noto("helicopter"),           // 0
        art("objects/jet"),      noto("motorcycle"),     noto("bus"),                  // 3
        noto("automobile"),      noto("delivery-truck"), pairOf(noto("roller-skate")), // 6
        noto("bicycle"),         noto("skateboard"),     person(Person::Runner),       // 9
        art("objects/cane"),     noto("shopping-cart"),  art("objects/walker"),        // 12
        person(Person::BabyBoy), noto("tractor"),        noto("sailboat"),             // 15
        noto("locomotive"),      noto("jeans"),          art("objects/sweater"),       // 18
        art("objects/jacket"),   noto("gloves"),         noto("socks"),                // 21
        noto("pencil"),          noto("pen"),            art("objects/crayons"),       // 24
        art("objects/paints"),   noto("scissors"),       noto("paintbrush"),           // 27
        noto("guitar"),          noto("umbrella"),       noto("bucket"),               // 30
        noto("shovel"),          noto("broom"),          noto("handbag"),              // 33
        noto("alarm-clock"),                                                           // 36
    };
    // clang-format on
    return drawings.at(number);
}

// Add new words at the end and raise foodCount with them. Too many entries do not compile, but
// with too few the array fills up with empty drawings, and a gap in the middle shifts every later
// number. `at` throws std::out_of_range outside 0 to 42.
Drawing food(int number)
{
    // clang-format off
    static const std::array<Drawing, foodCount> drawings = {
        noto("red-apple"),              noto("banana"),         noto("tangerine"),     // 0
        noto("carrot"),                 noto("cucumber"),       noto("pear"),          // 3
        noto("watermelon"),             noto("kiwi-fruit"),     noto("green-salad"),   // 6
        noto("mango"),                  noto("avocado"),        noto("grapes"),        // 9
        noto("strawberry"),             noto("cherries"),       noto("pizza"),         // 12
        art("food/soup"),               noto("spaghetti"),      noto("hot-dog"),       // 15
        noto("poultry-leg"),            noto("pineapple"),      noto("broccoli"),      // 18
        noto("tomato"),                 noto("soft-ice-cream"), art("food/radish"),    // 21
        noto("cut-of-meat"),            noto("french-fries"),   noto("cupcake"),       // 24
        art("food/pomegranate"),        noto("lemon"),          noto("birthday-cake"), // 27
        noto("bell-pepper"),            noto("cookie"),         art("food/chips"),     // 30
        pairOf(noto("brown-mushroom")), noto("cheese-wedge"),   noto("hamburger"),     // 33
        art("food/egg"),                art("food/kettle"),     art("food/pan"),       // 36
        noto("kitchen-knife"),          art("food/skillet"),    art("food/fork"),      // 39
        noto("spoon"),                                                                 // 42
    };
    // clang-format on
    return drawings.at(number);
}

} // namespace oskelund::packager
