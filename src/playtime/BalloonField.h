#pragma once

#include "playtime/Record.h"

#include <QPointF>
#include <QString>
#include <QVector3D>

#include <cstdint>
#include <optional>
#include <vector>

namespace oskelund {

class Random;

// The settings of one kind of burstable object. Sizes are in units of the spawn cube, 40 to a side.
struct BalloonLook {
    QString picture;
    double radius = 1.5;
    double burstForce = 0;     // above 0, its burst pushes every other object away
    double rotationTime = 2;   // seconds between changes of drift
    bool rotateAround = false; // circles the cube's vertical axis at 10 degrees a second
    double wobble = 2;         // 0 for none
    bool grows = false;        // five times its size, 2 s after it appears, in 1.5 s
};

// One wave. Times in seconds.
struct SpawnerSettings {
    std::vector<int> looks; // one drawn for each object
    int maxSpawn = 10;
    double interval = 2;
    double waitTime = 10;
    bool waitForWakeUp = false;
    std::vector<int> next; // spawners woken when this one has finished
};

struct BalloonRules {
    std::vector<BalloonLook> looks;
    std::vector<SpawnerSettings> spawners;
    // Objects that are there from the start, as a look and a place.
    std::vector<std::pair<int, QVector3D>> placed;
};

// The rules of balloon popping, one fixed tick at a time. Spawners bring objects in waves into a cube of
// 40 units about the origin, which the camera frames whole; they drift, wobble and grow, and burst when
// tapped. From 43 s on, a count every 5 s ends the play time when nothing is in view and nothing new came;
// a stall check, 60 s after the first count and every 15 s, ends it when bursting has stopped with at most
// half of all objects in view.
//
// Within one tick, spawners that finish wake their successors before waiting spawners look, so a spawner
// woken on the instant of its check starts then; and the count runs before the stall check, which reads
// that count.
class BalloonField {
public:
    static constexpr double tickSeconds = 0.02;

    struct Balloon {
        std::uint64_t id;
        int look;
        QVector3D position;
        QVector3D velocity;    // units a second, from a blow; it dies away
        double vx = 0, vy = 0; // drift, units a tick
        double baseScale = 1;
        QPointF scale{1, 1};
        double angle = 0;
        std::int64_t nextDriftChange = 0;
        std::int64_t bornAt = 0;
        std::optional<double> growthFrom;
    };

    // Where an object shows: the middle as fractions of the view from its top left, the radius as a
    // fraction of its height, and a depth that is larger nearer the camera.
    struct Sight {
        QPointF centre;
        double radius;
        double depth;
        bool inView;
    };

    struct Burst {
        std::uint64_t id;
        int look;
        QPointF centre;
        double radius;
    };

    BalloonField(BalloonRules rules, Random& random, double aspect = 4.0 / 3.0);

    void step();

    // The object under a point of the view, given as fractions from its top left, nearest first; its burst,
    // if there was one.
    std::optional<Burst> tap(QPointF point);

    const std::vector<Balloon>& balloons() const { return m_balloons; }
    Sight sight(const Balloon& balloon) const;
    // Set once the play time has ended by itself.
    std::optional<ExitType> exit() const { return m_exit; }
    std::int64_t tick() const { return m_tick; }
    int spawned() const { return m_spawned; }
    int visibleAtLastCount() const { return m_visible; }

    // Spawners' progress, for tests.
    int spawnedBy(int spawner) const { return m_spawners.at(std::size_t(spawner)).count; }

private:
    enum class Phase { Waiting, AwaitingWake, Spawning, Finished };
    struct Spawner {
        SpawnerSettings settings;
        Phase phase;
        std::int64_t due = 0;
        int count = 0;
        bool wakeUp = false;
    };

    void stepSpawners();
    void spawn(Spawner& spawner);
    void add(int look, QVector3D position);
    void move(Balloon& balloon);
    void changeDrift(Balloon& balloon);
    void countObjects();
    void checkForStall();
    bool isInView(const Balloon& balloon, double margin) const;
    void burst(std::size_t index);

    BalloonRules m_rules;
    Random& m_random;
    double m_aspect;
    std::vector<Spawner> m_spawners;
    std::vector<Balloon> m_balloons;
    std::uint64_t m_lastId = 0;
    std::int64_t m_tick = 0;

    int m_spawned = 0;
    int m_countedBefore = 0;
    int m_countedLast = 1;
    int m_newSinceCount = 0;
    int m_visible = 0;
    int m_visibleAtStallCheck = 0;
    std::int64_t m_nextCount;
    std::optional<std::int64_t> m_nextStallCheck;
    std::optional<std::int64_t> m_exitAt;
    std::optional<ExitType> m_exit;
};

} // namespace oskelund
