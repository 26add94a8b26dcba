/*
 * Collects the scenes of stored levels as lists of sprites, and puts the pictures they show into
 * the package. addLevel opens a scene and then runs the caller's function, which calls setting,
 * fixed and piece; these act on the scene opened last, so they are of use only inside that
 * function. They all go through add, which converts logical centres to corners on the stage. The
 * free functions below help levels to lay out and vary their scenes.
 */
#include "stored/SceneBuilder.h"

#include "drawing/Colours.h"
#include "drawing/Shapes.h"
#include "progress/Catalogue.h"

namespace oskelund::packager {
namespace {

// On a whole stage pixel, so that a piece in its place is in register with the picture around it.
QPointF cornerOnStage(const Picture& picture, QPointF centre, double scale)
{
    // Scaling to the stage comes before rounding; the other way round, a fractional globalScale
    // could bring back fractions of a pixel.
    return (boxAround(centre, QSizeF(picture.size) * scale).topLeft() * globalScale).toPoint();
}

} // namespace

void SceneBuilder::addLevel(int game, int level, const Compose& compose)
{
    const int bundle = bundleOf(catalogue().at(game), level);
    // One generator serves all ten scenes of the level. A change in the number of draws in one
    // scene therefore alters the later scenes of that level, but no other level.
    Random random(bundle);
    for (int number = 0; number < scenesPerLevel; ++number) {
        // The scene must be there before compose runs, since the sprites go to the last one. Names
        // count from 1, while compose gets a number from 0.
        m_scenes.push_back({.name = QStringLiteral("%1_%2").arg(bundle).arg(number + 1),
                            .difficulty = level,
                            .bundle = QString::number(bundle),
                            .insideBundleNum = QString::number(number + 1)});
        compose(number, random);
    }
}

void SceneBuilder::setting(const Picture& background, QPointF mascot)
{
    add(StoredSprite::Type::Background, background, boxOf(backgroundSize).center(), 1);
    m_scenes.back().mascot = mascot * globalScale;
}

void SceneBuilder::fixed(const Picture& picture, QPointF centre, double scale)
{
    add(StoredSprite::Type::Static, picture, centre, scale);
}

void SceneBuilder::piece(const Picture& picture, QPointF home, std::optional<QPointF> place, double scale,
                         double targetScale)
{
    StoredSprite& sprite = add(StoredSprite::Type::Dynamic, picture, home, scale);
    // Computed just as the position of a fixed sprite is, so a piece and a hollow with the same
    // size, centre and scale get the same corner.
    sprite.target =
        place ? cornerOnStage(picture, *place, scale) : QPointF(StoredSprite::noPlace, StoredSprite::noPlace);
    sprite.targetScale = targetScale;
}

StoredScenes SceneBuilder::scenes() const
{
    return StoredScenes(m_scenes, {globalScale, globalScale});
}

StoredSprite& SceneBuilder::add(StoredSprite::Type type, const Picture& picture, QPointF centre, double scale)
{
    const QString name = "stat_" + picture.name;
    // A name seen before is not drawn again, even if the drawing differs. Whatever changes a
    // drawing must therefore show in its name.
    if (!m_made.contains(name)) {
        m_made.insert(name);
        m_package.picture(name, picture.size, picture.drawing);
    }
    return m_scenes.back().sprites.emplace_back(
        StoredSprite{.type = type,
                     .file = imageFile(name),
                     .position = cornerOnStage(picture, centre, scale),
                     .scale = {scale, scale}});
}

std::vector<QPointF> spread(int count, int columns, const QRectF& area)
{
    const int rows = (count + columns - 1) / columns;
    std::vector<QPointF> centres;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // With 5 in 2 columns there are 3 rows, and the last holds 5 - 4 = 1, whose offset of 0
        // puts it in the middle. A full row of 2 has offsets of -0.5 and 0.5 columns.
        const int inRow = std::min(columns, count - row * columns);
        centres.emplace_back(area.center().x() + (i % columns - (inRow - 1) / 2.0) * area.width() / columns,
                             area.top() + (row + 0.5) * area.height() / rows);
    }
    return centres;
}

std::optional<QPointF> placeOf(int index, const std::vector<QPointF>& places)
{
    return index < std::ssize(places) ? std::optional(places[index]) : std::nullopt;
}

int subjectOf(int level, int sceneNumber)
{
    // Level 1 starts with subject 5 and level 2 with subject 0, so scenes 0 to 4 show 5 to 9 in
    // the one and 0 to 4 in the other.
    return (sceneNumber + 5 * level) % scenesPerLevel;
}

Picture wall(const QString& name, int sceneNumber, const Drawing& hangings)
{
    static constexpr std::array<QRgb, 4> paints = {0xdde7dc, 0xdbe5ee, 0xece2d6, 0xe5e0ea};
    const int choice = sceneNumber % int(paints.size());
    const QColor paint = QColor::fromRgb(paints[choice]);
    // Only the colour is added to the name, so scenes 0, 4 and 8 share one picture. Walls with
    // other hangings need another name.
    return {QStringLiteral("%1_wall%2").arg(name).arg(choice), backgroundSize,
            rectangle(boxOf(backgroundSize), verticalGradient(lighter(paint), paint)) + hangings};
}

Drawing frameAround(const QRectF& box)
{
    // A negative inset widens the box. The dark inner layer covers all but a band 9 wide of the
    // outer one, and callers paint their own content over the middle.
    return rectangle(inset(box, -12), verticalGradient("#b98b5c", "#9a6d43"), 10).shadowed(8, {0, 4}) +
           rectangle(inset(box, -3), "#7d5634", 3);
}

} // namespace oskelund::packager
