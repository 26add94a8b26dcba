#pragma once

#include <QHash>
#include <QPointF>
#include <QString>

#include <future>
#include <vector>

namespace oskelund {

// One picture of a hand-made puzzle. Positions are top-left corners on the 2048x1536 stage.
struct StoredSprite {
    enum class Type { Unknown, Background, Static, Dynamic };

    // As the x of a target: a piece that has no place, and the fixed picture that holds the targets.
    static constexpr double noPlace = 99999;
    static constexpr double targetHolder = 88888;

    QString name;
    Type type = Type::Unknown;
    QString file; // relative to the package
    QPointF position;
    QPointF restingPosition{-1, -1}; // a negative coordinate means that of `position`; see home()
    QPointF target;                  // a coordinate of 0 means none
    QPointF scale{1, 1};
    double targetScale = 1;
    int orderIndex = 0;
    std::vector<double> moreTargetsX;
    std::vector<double> moreTargetsY;

    // Where the piece stops after its entry, and returns to after a wrong drop.
    QPointF home() const;
    // `target`, then the further ones. The first is the piece's own place; the others only catch drops.
    std::vector<double> targetsX() const;
    std::vector<double> targetsY() const;

    bool isDistractor() const;
    bool holdsTargets() const { return type == Type::Static && target.x() == targetHolder; }
};

struct StoredScene {
    QString name; // keys the scene's status in PlayerHash
    int difficulty = 0;
    QString bundle = "1";    // the game's bundle id plus the level, in decimal
    QString insideBundleNum; // stands for the level in statistics
    QPointF mascot{300, 300};
    std::vector<StoredSprite> sprites; // in drawing order
};

// The collection of hand-made puzzles, and its XML form. Failures throw Error.
class StoredScenes {
public:
    // Compact leaves out whatever the reader would assume, which makes it quicker to read at start-up.
    enum class Form { Full, Compact };

    explicit StoredScenes(std::vector<StoredScene> scenes = {}, QPointF globalScale = {1, 1});

    static StoredScenes load(const QString& path);
    // Reads the file on a thread of its own. The first question put to the scenes waits for it, and throws
    // there what load() would have thrown.
    static StoredScenes loadInBackground(const QString& path);
    static StoredScenes fromXml(const QByteArray& xml);
    void save(const QString& path) const;
    QByteArray toXml(Form form = Form::Full) const;

    const std::vector<StoredScene>& scenes() const { return m_content.get().scenes; }
    // Multiplies the scale of every sprite.
    QPointF globalScale() const { return m_content.get().globalScale; }

    int countInBundle(int bundle) const;
    // Scenes of a bundle are in document order. Null if there is none at that position.
    const StoredScene* sceneInBundle(int bundle, int position) const;

private:
    struct Content {
        std::vector<StoredScene> scenes;
        QPointF globalScale;
        QHash<QString, QList<int>> indexesByBundle;
    };

    // Copies share it, since it never changes once read.
    std::shared_future<Content> m_content;
};

} // namespace oskelund
