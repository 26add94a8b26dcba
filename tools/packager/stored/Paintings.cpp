/*
 * Composes ten square pictures, each from a backdrop with Noto drawings set on top of it. The
 * compositions are plain data; paint turns one of them into a single Drawing, and paintings adds
 * its name, size and spots. The jigsaws index the returned vector with subjectOf, so the order of
 * the table decides which picture a scene shows. All coordinates are those of the 600 by 600
 * painting, and other sizes come from scaling the finished drawing.
 */
#include "stored/Paintings.h"

namespace oskelund::packager {
namespace {

// A Noto drawing, by the centre and side of its square.
struct Prop {
    const char* name;
    double x;
    double y;
    double side;
    // Left out for most props, which then stay as Noto drew them.
    bool mirrored = false;
};

// The table has room for exactly scenesPerLevel of these. One too many would not compile, but a
// missing one would leave an entry with a null backdrop and no props.
struct Composition {
    // Also becomes the painting's name, from which the jigsaws derive the names of their pictures.
    // SceneBuilder draws each name only once, so no two compositions may share a backdrop.
    const char* backdrop;    // in content/art/paintings
    std::vector<Prop> props; // from back to front
    // In the painting's own coordinates, like the props. The jigsaws use only the picture and
    // leave these alone.
    std::vector<QPointF> spots;
};

constexpr bool turned = true;

// Something must happen in every sixteenth of a painting, or two of its jigsaw pieces would look alike.
// clang-format off
const std::array<Composition, scenesPerLevel> compositions = {{
    {"harbour",
     {{"dove", 350, 130, 90}, {"ship", 80, 285, 120}, {"sailboat", 270, 330, 230},
      {"dolphin", 490, 470, 160}, {"umbrella-on-ground", 85, 480, 160}, {"crab", 205, 565, 65},
      {"ring-buoy", 345, 530, 70}},
     {{125, 125}, {500, 180}, {275, 310}, {460, 450}, {115, 440}, {105, 280}}},
    {"farm",
     {{"bird", 70, 60, 60, turned}, {"deciduous-tree", 490, 230, 180},
      {"tractor", 310, 265, 140}, {"cow", 140, 440, 210, turned}, {"ewe", 490, 410, 140},
      {"rooster", 330, 505, 150}, {"sunflower", 545, 540, 100}, {"baby-chick", 430, 560, 50}},
     {{130, 235}, {475, 100}, {345, 255}, {150, 430}, {345, 470}, {510, 385}}},
    {"lake",
     {{"eagle", 225, 90, 140}, {"house", 500, 285, 140}, {"canoe", 290, 385, 170},
      {"evergreen-tree", 55, 340, 180}, {"deer", 105, 495, 170, turned}, {"swan", 355, 520, 140},
      {"tulip", 510, 545, 75}, {"tulip", 565, 525, 90}},
     {{250, 120}, {470, 265}, {255, 385}, {95, 510}, {380, 525}, {485, 110}}},
    {"savanna",
     {{"eagle", 85, 105, 110, turned}, {"giraffe", 115, 320, 260, turned}, {"elephant", 350, 345, 190},
      {"zebra", 500, 490, 170}, {"flamingo", 300, 505, 140}, {"leopard", 110, 525, 160, turned}},
     {{110, 330}, {355, 355}, {515, 495}, {90, 525}, {490, 140}, {290, 190}}},
    {"reef",
     {{"dolphin", 130, 105, 180, turned}, {"jellyfish", 500, 105, 150}, {"fish", 320, 75, 85},
      {"whale", 310, 250, 220}, {"tropical-fish", 115, 315, 140, turned}, {"blowfish", 500, 290, 120},
      {"coral", 135, 495, 170}, {"octopus", 480, 480, 170}, {"spiral-shell", 300, 545, 80},
      {"fish", 290, 410, 70, turned}},
     {{120, 80}, {490, 130}, {320, 240}, {140, 315}, {150, 480}, {460, 480}}},
    {"fruit",
     {{"honey-pot", 440, 112, 100}, {"candle", 545, 100, 125}, {"butterfly", 230, 75, 90},
      {"amphora", 135, 310, 240}, {"pineapple", 310, 290, 270}, {"watermelon", 490, 350, 180},
      {"grapes", 110, 490, 170}, {"pear", 395, 450, 130}, {"red-apple", 275, 485, 140},
      {"lemon", 515, 520, 125}, {"cherries", 390, 555, 75}},
     {{135, 300}, {310, 310}, {480, 350}, {125, 475}, {315, 480}, {490, 120}}},
    {"tea",
     {{"framed-picture", 85, 100, 130}, {"mantelpiece-clock", 525, 110, 120}, {"sunflower", 510, 255, 140},
      {"potted-plant", 85, 300, 170}, {"teapot", 300, 345, 220}, {"shortcake", 110, 485, 150},
      {"hot-beverage", 300, 520, 130}, {"croissant", 490, 505, 145}},
     {{115, 125}, {300, 350}, {500, 290}, {125, 470}, {465, 490}, {300, 150}}},
    {"town",
     {{"dove", 330, 135, 70}, {"deciduous-tree", 545, 370, 140}, {"bus", 150, 440, 220},
      {"bicycle", 385, 420, 120}, {"automobile", 480, 530, 170}, {"motor-scooter", 255, 545, 100, turned}},
     {{135, 85}, {445, 125}, {250, 245}, {145, 440}, {455, 520}, {410, 345}}},
    {"winter",
     {{"full-moon", 100, 90, 125}, {"glowing-star", 300, 70, 60}, {"owl", 480, 130, 135},
      {"snowman-without-snow", 115, 480, 190}, {"sled", 320, 490, 140}, {"deer", 505, 490, 170}},
     {{135, 115}, {480, 165}, {130, 300}, {115, 495}, {350, 490}, {500, 320}}},
    {"garden",
     {{"butterfly", 265, 165, 140}, {"parrot", 480, 215, 170}, {"honeybee", 500, 60, 70},
      {"sunflower", 95, 315, 210}, {"fountain", 300, 350, 150}, {"rose", 545, 440, 140},
      {"tulip", 450, 495, 170}, {"hyacinth", 60, 515, 140}, {"peacock", 210, 500, 180},
      {"snail", 550, 560, 65}},
     {{120, 110}, {290, 170}, {490, 235}, {110, 300}, {190, 485}, {480, 465}}},
}};
// clang-format on

Drawing paint(const Composition& composition)
{
    Drawing whole = art(QStringLiteral("paintings/") + composition.backdrop);
    // These names are bound by position, so they must keep the order of Prop's fields. Swapping x
    // and y there would still compile, and would misplace the props.
    for (const auto& [name, x, y, side, mirrored] : composition.props) {
        // The ship at 80, 285 with side 120 gets the square from 20, 225 to 140, 345.
        const Drawing prop = noto(name).fit(boxAround({x, y}, {side, side}));
        whole += mirrored ? prop.mirrored() : prop;
    }
    return whole;
}

} // namespace

// Paints everything anew on each call, so addJigsawLevels calls it once and keeps the result for
// all its levels.
std::vector<Painting> paintings()
{
    std::vector<Painting> all;
    all.reserve(compositions.size());
    for (const Composition& composition : compositions)
        all.push_back({{composition.backdrop, paintingSize, paint(composition)}, composition.spots});
    return all;
}

} // namespace oskelund::packager
