#include "drawing/Colours.h"
#include "drawing/Shapes.h"
#include "stored/Levels.h"
#include "stored/Paintings.h"
#include "stored/Patterns.h"

#include <span>

namespace oskelund::packager {
namespace {

// The shape of a hole, and of what fills it.
struct Cut {
    const char* name;
    QSize size;
    double cornerRadius;
    QPointF inPatch; // where it takes from a patch of pattern
};

constexpr QPointF midPatch = boxOf(patchSize).center();
constexpr Cut roundCut{"round", {108, 108}, 54, midPatch};
constexpr Cut squareCut{"square", {104, 104}, 8, midPatch};
// Takes one motif of an ornament, and leaves three whole ones to compare it with.
constexpr Cut motifCut{"motif", motifSize, 2, midPatch + boxOf(motifSize).center()};

// Lies over nine patches, which show through its nine windows.
struct Setting {
    const char* name; // in content/art/settings
    Cut cut;
};

constexpr Setting forFabrics[] = {
    {"quilt", squareCut},   {"jars", roundCut},   {"tiles", squareCut},
    {"lanterns", roundCut}, {"plates", roundCut},
};
constexpr Setting forOrnaments[] = {{"tiles", motifCut}, {"glass", motifCut}, {"quilt", motifCut}};

struct Level {
    int level;
    int holes;
    int decoys;
    bool paintings; // in every other scene
    std::vector<Picture> (*patterns)(Random&);
    std::span<const Setting> settings;
};

// clang-format off
constexpr Level levels[] = {
    // level, holes, decoys, paintings, patterns, settings
    { 1, 1, 1, true,  unlikeFabrics,         forFabrics},
    { 2, 2, 0, true,  unlikeFabrics,         forFabrics},
    { 3, 2, 1, true,  unlikeFabrics,         forFabrics},
    { 4, 3, 0, true,  unlikeFabrics,         forFabrics},
    { 5, 3, 1, true,  unlikeFabrics,         forFabrics},
    { 6, 4, 0, true,  unlikeFabrics,         forFabrics},
    { 7, 4, 1, true,  unlikeFabrics,         forFabrics},
    { 8, 5, 1, true,  unlikeFabrics,         forFabrics},
    { 9, 5, 2, true,  crossedFabrics,        forFabrics},
    {10, 6, 2, true,  crossedFabrics,        forFabrics},
    {11, 5, 2, false, fabricsOfOneColouring, forFabrics},
    {12, 6, 2, false, fabricsOfOneColouring, forFabrics},
    {13, 5, 2, false, mixedOrnaments,        forOrnaments},
    {14, 6, 2, false, mixedOrnaments,        forOrnaments},
    {15, 5, 2, false, distantOrnaments,      forOrnaments},
    {16, 6, 2, false, distantOrnaments,      forOrnaments},
    {17, 6, 2, false, closeOrnaments,        forOrnaments},
};
// clang-format on

constexpr QRectF canvas(QPointF(76, 84), paintingSize);
constexpr QRectF tray(712, 164, 288, 560);
constexpr QPointF mascot(944, 92);
constexpr int patchCount = 9;

// The holes of a scene, and its cut-outs: first those for the holes in turn, then the decoys.
struct Task {
    Cut cut;
    std::vector<QPointF> holes;
    std::vector<Picture> cutOuts;
};

// A picture of whatever shows through the cut when it is centred on this point of the drawing.
Picture through(const Cut& cut, const QString& name, const Drawing& drawing, QPointF centre)
{
    const QSize size = cut.size + QSize(2, 2);
    const QRectF box = boxOf(size, 1);
    return {name + '_' + cut.name, size,
            drawing.moved(box.center() - centre).clipped(rectangle(box, Qt::black, cut.cornerRadius)) +
                rectangle(box, {}, cut.cornerRadius, {QColor("#5e564a"), 1})};
}

// Bare board, in the shadow of the picture's cut edge.
Picture hole(const Cut& cut)
{
    const QRectF box = boxOf(cut.size);
    const Drawing floor = rectangle(box, "#d9d2c5", cut.cornerRadius).moved(1, 4).blurred(4);
    return through(cut, "hole", rectangle(box, "#7d766a") + floor, box.center());
}

Picture cutOut(const Picture& source, QPointF centre, const Cut& cut)
{
    const QString name = QStringLiteral("%1_%2_%3").arg(source.name).arg(centre.x()).arg(centre.y());
    return through(cut, name, source.drawing, centre);
}

// The decoys come from a painting in which nothing resembles this one.
Task hangPainting(SceneBuilder& builder, const Level& level, const std::vector<Painting>& all, int subject,
                  Random& random)
{
    const Painting& shown = all[subject];
    const Painting& other = all[(subject + all.size() / 2) % all.size()];
    builder.fixed(shown.picture, canvas.center());

    Task task{subject % 2 == 0 ? roundCut : squareCut};
    for (const QPointF spot : random.sample(shown.spots, level.holes)) {
        task.holes.push_back(canvas.topLeft() + spot);
        task.cutOuts.push_back(cutOut(shown.picture, spot, task.cut));
    }
    for (const QPointF spot : random.sample(other.spots, level.decoys))
        task.cutOuts.push_back(cutOut(other.picture, spot, task.cut));
    return task;
}

// The decoys are of the patches that stay whole.
Task hangPatterns(SceneBuilder& builder, const Level& level, const Setting& setting, Random& random)
{
    const std::vector<Picture> patches = level.patterns(random);
    std::vector<QPointF> centres = spread(patchCount, 3, canvas);
    random.shuffle(centres);
    // Where there are only eight patterns, the last patch repeats one that gets no hole.
    for (int i = 0; i < patchCount; ++i)
        builder.fixed(patches[std::min<int>(i, std::ssize(patches) - 1)], centres[i]);
    builder.fixed({setting.name, paintingSize, art(QStringLiteral("settings/") + setting.name)},
                  canvas.center());

    Task task{setting.cut};
    for (int i = 0; i < level.holes; ++i)
        task.holes.push_back(centres[i] - midPatch + task.cut.inPatch);
    for (int i = 0; i < level.holes + level.decoys; ++i)
        task.cutOuts.push_back(cutOut(patches[i], task.cut.inPatch, task.cut));
    return task;
}

void layOut(SceneBuilder& builder, const Task& task, Random& random)
{
    const Picture gap = hole(task.cut);
    for (const QPointF centre : task.holes)
        builder.fixed(gap, centre);

    const int count = int(task.cutOuts.size());
    std::vector<QPointF> homes = spread(count, count > 4 ? 2 : 1, tray);
    random.shuffle(homes);
    for (int i = 0; i < count; ++i)
        builder.piece(task.cutOuts[i], homes[i], placeOf(i, task.holes));
}

} // namespace

void addCutOutLevels(SceneBuilder& builder)
{
    const std::vector<Painting> all = paintings();
    const Drawing hangings = frameAround(canvas);
    for (const Level& level : levels) {
        builder.addLevel(1, level.level, [&](int number, Random& random) {
            builder.setting(wall("canvas", number, hangings), mascot);
            const int turn = level.paintings ? number / 2 : number;
            const Task task =
                level.paintings && number % 2 == 0
                    ? hangPainting(builder, level, all, subjectOf(level.level, turn), random)
                    : hangPatterns(builder, level,
                                   level.settings[(turn + level.level) % level.settings.size()], random);
            layOut(builder, task, random);
        });
    }
}

} // namespace oskelund::packager
