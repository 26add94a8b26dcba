/*
 * Builds levels 1 to 24, in which pieces from a tray go onto their dark shapes on a wooden board.
 * For each scene, candidates supplies objects that are more or less alike, as the level's Likeness
 * asks, and compose takes as many from the front as it needs. The first of them get a hollow and a
 * piece, the rest only a piece. Hollow and piece come from one drawing in a square of one size, so
 * they match when their centres do.
 */
#include "drawing/Colours.h"
#include "drawing/Shapes.h"
#include "stored/Levels.h"
#include "stored/Variants.h"

namespace oskelund::packager {
namespace {

// Selects the source of the objects in candidates. The values are only compared for equality, so
// their order carries no meaning there.
enum Likeness {
    Unrelated, // each object from another theme
    OneTheme,
    OneBuild,  // different things with much the same outline
    OneDesign, // one thing, with two parts or more changed
    OnePart,   // one thing, with as little as one part changed
};

// Silhouettes and decoys together must not exceed the number of candidates, which compose does not
// check. The largest sums are 5 for Unrelated, 8 for OneTheme and 6 for OneBuild, against ten
// themes, nine names in a theme and at least seven in a build.
struct Level {
    int level;
    Likeness likeness;
    int silhouettes;
    int decoys;
};

// clang-format off
constexpr Level levels[] = {
    // level, likeness, silhouettes, decoys
    { 1, Unrelated, 1, 1},
    { 2, Unrelated, 2, 0},
    { 3, Unrelated, 2, 1},
    { 4, Unrelated, 3, 0},
    { 5, Unrelated, 3, 1},
    { 6, Unrelated, 4, 0},
    { 7, Unrelated, 4, 1},
    { 8, Unrelated, 5, 0},
    { 9, OneTheme,  4, 0},
    {10, OneTheme,  4, 1},
    {11, OneTheme,  5, 0},
    {12, OneTheme,  5, 1},
    {13, OneTheme,  6, 0},
    {14, OneTheme,  6, 2},
    {15, OneBuild,  4, 0},
    {16, OneBuild,  4, 1},
    {17, OneBuild,  5, 0},
    {18, OneBuild,  5, 1},
    {19, OneBuild,  6, 0},
    {20, OneDesign, 3, 1},
    {21, OneDesign, 4, 1},
    {22, OneDesign, 5, 1},
    {23, OnePart,   5, 1},
    {24, OnePart,   6, 2},
};

// Noto's names, or with a slash our own drawings. There is a list for each scene of a level.
constexpr std::array<const char*, scenesPerLevel> themes = {
    "guitar saxophone trumpet drum accordion postal-horn maracas bell harp",
    "banana pear grapes cherries pineapple carrot broccoli brown-mushroom hot-pepper",
    "elephant giraffe kangaroo camel turtle snail chipmunk bat monkey",
    "hammer wrench carpentry-saw scissors clamp toolbox ladder gear bucket",
    "airplane helicopter sailboat bicycle tractor locomotive automobile motor-scooter anchor",
    "dolphin octopus crab tropical-fish spiral-shell animals/starfish shrimp coral seal",
    "dress jeans t-shirt top-hat high-heeled-shoe handbag gloves hiking-boot sunglasses",
    "tulip sunflower maple-leaf cactus palm-tree evergreen-tree four-leaf-clover potted-plant lotus",
    "teapot chair alarm-clock old-key balance-scale umbrella broom telephone light-bulb",
    "flamingo owl swan rooster peacock parrot eagle penguin duck",
};

// Indexed by subject, like the themes. Names are parted by single spaces, since a second space
// would yield an empty name.
constexpr std::array<const char*, scenesPerLevel> builds = {
    "horse zebra animals/donkey goat deer llama animals/moose",
    "red-apple tangerine peach tomato lemon mango strawberry bell-pepper",
    "automobile sport-utility-vehicle pickup-truck delivery-truck minibus ambulance fire-engine",
    "duck goose swan dodo rooster turkey black-bird",
    "mans-shoe running-shoe hiking-boot womans-boot high-heeled-shoe ice-skate roller-skate",
    "rhinoceros hippopotamus bison ox water-buffalo pig animals/bear",
    "pencil fountain-pen paintbrush crayon screwdriver flute sewing-needle",
    "handbag briefcase backpack purse luggage toolbox basket",
    "dog cat animals/wolf leopard badger animals/lion poodle",
    "t-shirt coat kimono dress womans-clothes running-shirt martial-arts-uniform",
};

// In content/art/designs.
constexpr std::array<const char*, scenesPerLevel> designs = {
    "vase", "house", "key", "teapot", "ship", "lamp", "castle", "engine", "clock", "lantern",
};
// clang-format on

constexpr std::array<QRgb, 7> glazes = {0x3f7fb5, 0xc8553d, 0x4f9d77, 0xd9a02b, 0x8663a8, 0x2f9aa3, 0xc25b82};

constexpr QSize objectSize(230, 230);
constexpr QRectF board(76, 84, 500, 600);
constexpr QRectF tray(614, 152, 400, 570);
constexpr QPointF mascot(944, 92);

// The name identifies the drawing across all levels, as it becomes part of the names of the hollow
// and the piece. The duck, which is in both a theme and a build, is thus drawn only once.
struct Object {
    QString name;
    Drawing drawing;
};

std::vector<Object> shuffledObjects(const char* names, Random& random)
{
    std::vector<Object> objects;
    // The folder is needed to find our own drawings but is left out of the name, so animals/donkey
    // becomes donkey.
    for (const QString& name : QString(names).split(' '))
        objects.push_back({name.section('/', -1), name.contains('/') ? art(name) : noto(name)});
    random.shuffle(objects);
    for (Object& object : objects)
        object.drawing = object.drawing.fit(boxOf(objectSize, 8));
    return objects;
}

// Takes one object from each of the ten themes, so no two share a theme. This is why the subject
// of the scene plays no part here.
std::vector<Object> unrelatedObjects(Random& random)
{
    std::vector<Object> objects;
    for (const char* theme : random.sample(themes, scenesPerLevel))
        objects.push_back(shuffledObjects(theme, random).front());
    return objects;
}

// They keep the design's frame, so that what they have in common is the same size in all.
std::vector<Object> variantObjects(const QString& design, const std::vector<int>& variants)
{
    const QRectF box = boxOf(objectSize, 4);
    // Gives the flat shapes some volume, with a bright left side and a dark lower edge. It is made
    // once and clipped to each object in turn.
    const Drawing light =
        rectangle(box, horizontalGradient(translucent(Qt::white, 0.16), translucent(Qt::white, 0))) +
        rectangle(box, verticalGradient(Qt::transparent, translucent(Qt::black, 0.16)));
    std::vector<Object> objects;
    for (const int variant : variants) {
        // The colour follows from the variant and not from chance, so that a name always stands
        // for the same drawing. Variant 9 gets glaze 9 % 7 = 2, as variant 2 does.
        const QColor glaze = QColor::fromRgb(glazes[variant % glazes.size()]);
        const Drawing flat = variantOf(art("designs/" + design), variant).tinted(glaze).placed(box);
        objects.push_back({design + QString::number(variant), flat + light.clipped(flat)});
    }
    return objects;
}

// Returns the objects in the order in which compose uses them, often more than it needs. Just one
// of the sources runs, so the draws from random depend on the likeness.
std::vector<Object> candidates(Likeness likeness, int subject, Random& random)
{
    if (likeness == Unrelated)
        return unrelatedObjects(random);
    if (likeness == OneTheme || likeness == OneBuild)
        return shuffledObjects((likeness == OneTheme ? themes : builds)[subject], random);
    return variantObjects(designs[subject],
                          likeness == OneDesign ? distantVariants(random) : closeVariants(random));
}

Drawing woodenBoard()
{
    Drawing grain;
    // The grain comes from fixed formulas, so the board looks the same on every run. The last
    // fibre starts at 76 + 8 + 483 + 7 = 574, just inside the right edge at 576.
    for (int i = 0; i < 24; ++i) {
        const double x = board.left() + 8 + 21 * i + i * i % 9;
        const double sway = i * 7 % 23 - 11;
        QPainterPath fibre({x, board.top()});
        fibre.cubicTo({x + sway, board.top() + 200}, {x - sway, board.top() + 400}, {x, board.bottom()});
        grain += shape(fibre, {}, {translucent(QColor("#c9a26c"), 0.13), 1.0 + i % 3});
    }
    return frameAround(board) + rectangle(board, "#f3e2c2") + grain.clipped(board);
}

// A hollow in the board, whose lower edge catches the light.
Picture hollowFor(const Object& object)
{
    // The light shape lies 1.5 lower and is covered by the dark one, except for a thin rim along
    // the bottom.
    return {"hollow_" + object.name, objectSize,
            object.drawing.silhouette("#fffaf0").moved(0, 1.5) + object.drawing.silhouette("#5e4633")};
}

Picture pieceFor(const Object& object)
{
    return {"object_" + object.name, objectSize, object.drawing.shadowed(3, {0, 1}, 0.55)};
}

// As large as the rows of the tray allow.
double scaleFor(int objectCount)
{
    // The tray is 570 high. Two objects get rows of 285, more than the full 230. Three in one
    // column, or six in two, get rows of 190, and 230 * 0.78 is about 179. Eight make four rows of
    // 142.5, which is about 230 * 0.62.
    if (objectCount <= 2)
        return 1;
    return objectCount <= 6 ? 0.78 : 0.62;
}

void compose(SceneBuilder& builder, const Level& level, const std::vector<Object>& objects, Random& random)
{
    const int count = level.silhouettes + level.decoys;
    const double scale = scaleFor(count);
    const std::vector<QPointF> places =
        spread(level.silhouettes, level.silhouettes > 2 ? 2 : 1, inset(board, 10));
    std::vector<QPointF> homes = spread(count, count > 3 ? 2 : 1, tray);
    // Otherwise the pieces would lie in the same order as their hollows.
    random.shuffle(homes);

    // Hollows go in before any piece, because later sprites lie in front.
    for (int i = 0; i < level.silhouettes; ++i)
        builder.fixed(hollowFor(objects[i]), places[i], scale);
    // Objects past the last silhouette find no place in placeOf and so become decoys. With 3
    // silhouettes and 1 decoy, that is object 3.
    for (int i = 0; i < count; ++i)
        builder.piece(pieceFor(objects[i]), homes[i], placeOf(i, places), scale);
}

} // namespace

void addSilhouetteLevels(SceneBuilder& builder)
{
    // Shared by all 24 levels, which is why their walls can go by the one name board.
    const Drawing hangings = woodenBoard();
    for (const Level& level : levels) {
        // Capturing by reference works because addLevel runs the function before it returns. The
        // candidates are drawn before compose shuffles the homes, and swapping these would change
        // the scenes.
        builder.addLevel(0, level.level, [&](int number, Random& random) {
            builder.setting(wall("board", number, hangings), mascot);
            compose(builder, level, candidates(level.likeness, subjectOf(level.level, number), random),
                    random);
        });
    }
}

} // namespace oskelund::packager
