#pragma once

#include "package/Package.h"
#include "storage/StoredScenes.h"
#include "support/Random.h"

#include <QSet>

#include <functional>

// The scenes of the two stored games. All sizes and positions here are logical, and positions are centres.

namespace oskelund::packager {

inline constexpr int scenesPerLevel = 10;

// Scenes share pictures: one name always stands for the same drawing.
struct Picture {
    QString name;
    QSize size;
    Drawing drawing;
};

// Collects scenes, and adds each picture to the package the first time a scene shows it.
class SceneBuilder {
public:
    // Describes one scene, given its number within the level.
    using Compose = std::function<void(int number, Random& random)>;

    explicit SceneBuilder(Package& package) : m_package(package) {}

    // Each level has its own seed, so that editing one leaves the others as they were.
    void addLevel(int game, int level, const Compose& compose);

    // For `compose` to call, from back to front.
    void setting(const Picture& background, QPointF mascot);
    void fixed(const Picture& picture, QPointF centre, double scale = 1);
    // A piece without a place is a decoy.
    void piece(const Picture& picture, QPointF home, std::optional<QPointF> place, double scale = 1,
               double targetScale = 1);

    StoredScenes scenes() const;

private:
    StoredSprite& add(StoredSprite::Type type, const Picture& picture, QPointF centre, double scale);

    Package& m_package;
    QSet<QString> m_made;
    std::vector<StoredScene> m_scenes;
};

// The centres of `count` equal cells that fill the area row by row. A short last row is centred.
std::vector<QPointF> spread(int count, int columns, const QRectF& area);

// The place of the piece with this index. Decoys come last, and have none.
std::optional<QPointF> placeOf(int index, const std::vector<QPointF>& places);

// Which of ten subjects a scene shows. Someone who rises after five scenes meets the other five next.
int subjectOf(int level, int sceneNumber);

// The wall behind every scene, in a colour that changes from one scene to the next.
Picture wall(const QString& name, int sceneNumber, const Drawing& hangings);

// A wooden frame around the box.
Drawing frameAround(const QRectF& box);

} // namespace oskelund::packager
