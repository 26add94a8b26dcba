/*
 * Simulates balloon popping in fixed ticks, with every deadline held as a tick number. Each step
 * runs the spawners, moves all objects, then makes the count and the stall check that can schedule
 * the end. Taps come between steps, find their object through the same projection that tells the
 * view where to draw, and may push the others away. The list of objects grows only at its end and
 * keeps its order on removal, which the screen's list depends on.
 */
#include "playtime/BalloonField.h"

#include "support/Log.h"
#include "support/Random.h"

#include <QMatrix4x4>

#include <algorithm>
#include <cmath>
#include <limits>

namespace oskelund {
namespace {

constexpr std::int64_t never = std::numeric_limits<std::int64_t>::max();

// Rounds to the nearest tick, so 1.5 s is 75 ticks. Deadlines are compared for equality, so they
// must be whole numbers.
constexpr std::int64_t ticks(double seconds)
{
    return std::llround(seconds / BalloonField::tickSeconds);
}

// The camera stands on the z axis and looks at the origin. The tangent of half its vertical view fits the
// near face of the cube, at z = 19, with half a unit to spare.
constexpr double cameraZ = 60;
// Comes to 20.5 / 41 = 0.5, so half the view's height is half the distance: 30 units at the
// origin.
constexpr double halfViewTangent = 20.5 / (cameraZ - 19);
constexpr int cubeLow = -20;
constexpr int cubeHigh = 19;

constexpr double firstCount = 43;
constexpr double countEvery = 5;
constexpr double firstStallCheck = 60;
constexpr double stallCheckEvery = 15;
constexpr double exitAfterCount = 3;
constexpr double exitAfterStall = 0.5;
constexpr double wakeCheckEvery = 2;

constexpr double driftStep = 10.0 / 5000; // the largest change of drift, units a tick
// In units a tick, so at 50 ticks a second an object drifts at most 2.5 units a second along each
// axis.
constexpr double driftLimit = 0.05;
constexpr double distanceToPush = 2000;
constexpr double turnDegreesPerSecond = 10;
constexpr double blowDrag = 1; // a second
constexpr double growthDelay = 2;
constexpr double growthTime = 1.5;
constexpr double growthFactor = 5;

} // namespace

BalloonField::BalloonField(BalloonRules rules, Random& random, double aspect)
    : m_rules(std::move(rules)), m_random(random), m_aspect(aspect), m_nextCount(ticks(firstCount))
{
    for (const SpawnerSettings& settings : m_rules.spawners) {
        const bool waits = settings.waitForWakeUp;
        m_spawners.push_back(
            {settings, waits ? Phase::AwaitingWake : Phase::Waiting, waits ? 0 : ticks(settings.waitTime)});
    }
    for (const auto& [look, position] : m_rules.placed)
        add(look, position);
    // Runs tick 0, so a spawner without a wait brings its first object at once. Those awaiting a
    // wake-up make their first check here and repeat it every 100 ticks.
    stepSpawners();
}

void BalloonField::step()
{
    if (m_exit)
        return;
    ++m_tick;
    stepSpawners();
    for (Balloon& balloon : m_balloons)
        move(balloon);
    // Once an end is scheduled, no further count or stall check can move it. The first stall check
    // falls on tick 2150 + 3000 = 5150, which is also the thirteenth count, and later ones come
    // every third count, so each finds a fresh number in view.
    if (!m_exitAt && m_tick == m_nextCount)
        countObjects();
    if (!m_exitAt && m_nextStallCheck == m_tick)
        checkForStall();
    // While no end is scheduled the optional is empty and equals no tick. Objects go on moving and
    // can still be burst until the end comes.
    if (m_exitAt == m_tick)
        m_exit = ExitType::Finished;
}

// Spawning spawners first, since a finished one wakes others; then those whose wait ends; then those that
// look for their wake-up.
void BalloonField::stepSpawners()
{
    for (const Phase phase : {Phase::Spawning, Phase::Waiting, Phase::AwaitingWake}) {
        for (Spawner& spawner : m_spawners) {
            // A due tick that is missed never comes round again, so each one set must lie ahead. A
            // spawner that starts in the second or third pass is not visited twice, since the pass
            // for spawning ones is already over.
            if (spawner.phase != phase || spawner.due != m_tick)
                continue;
            // A wake-up is noticed only at a check, so a spawner woken at tick 530 starts at 600.
            if (phase == Phase::AwaitingWake && !spawner.wakeUp) {
                spawner.due += ticks(wakeCheckEvery);
                continue;
            }
            spawner.phase = Phase::Spawning;
            spawn(spawner);
        }
    }
}

void BalloonField::spawn(Spawner& spawner)
{
    // A spawner finishes one interval after its last object. With 8 objects, 1.5 s between them
    // and a wait of 2 s, they come at ticks 100 to 625 and it finishes at 700.
    if (spawner.count >= spawner.settings.maxSpawn) {
        spawner.phase = Phase::Finished;
        for (const int next : spawner.settings.next)
            m_spawners.at(std::size_t(next)).wakeUp = true;
        return;
    }
    const auto& looks = spawner.settings.looks;
    const int look = looks.empty() ? 0 : looks[std::size_t(m_random.below(int(looks.size())))];
    const auto coordinate = [this] { return float(m_random.between(cubeLow, cubeHigh)); };
    // Separate declarations fix the order of the draws as x, y, z; as arguments of one call they
    // could be drawn in any order.
    const float x = coordinate(), y = coordinate(), z = coordinate();
    add(look, {x, y, z});
    ++spawner.count;
    ++m_spawned;
    // At least one tick ahead, since an interval rounded to zero would leave the due tick behind
    // and stop the spawner for good.
    spawner.due = m_tick + std::max<std::int64_t>(1, ticks(spawner.settings.interval));
}

void BalloonField::add(int look, QVector3D position)
{
    // The checked access here covers the unchecked ones in the other methods, which use the same
    // look number.
    const BalloonLook& settings = m_rules.looks.at(std::size_t(look));
    // Ids start at 1 and rise along the list, and none is used twice.
    Balloon balloon{++m_lastId, look, position, {}};
    balloon.bornAt = m_tick;
    balloon.nextDriftChange = m_tick + std::max<std::int64_t>(1, ticks(settings.rotationTime));
    balloon.angle = m_random.between(0, 359);
    if (settings.grows)
        balloon.baseScale = 1 / growthFactor;
    balloon.scale = {balloon.baseScale, balloon.baseScale};
    m_balloons.push_back(balloon);
}

void BalloonField::move(Balloon& balloon)
{
    const BalloonLook& look = m_rules.looks[std::size_t(balloon.look)];
    if (m_tick >= balloon.nextDriftChange) {
        changeDrift(balloon);
        balloon.nextDriftChange += std::max<std::int64_t>(1, ticks(look.rotationTime));
    }
    if (look.rotateAround) {
        // 0.2 degrees a tick, a full circle in 36 s, with the height unchanged.
        QMatrix4x4 turn;
        turn.rotate(float(turnDegreesPerSecond * tickSeconds), 0, 1, 0);
        balloon.position = turn.map(balloon.position);
    }
    // Drift is already in units a tick, while the velocity from a blow is in units a second and
    // has to be scaled.
    balloon.position +=
        QVector3D(float(balloon.vx), float(balloon.vy), 0) + balloon.velocity * float(tickSeconds);
    // Loses 2 % a tick, which leaves about 36 % after a second.
    balloon.velocity *= float(1 - blowDrag * tickSeconds);

    const double age = double(m_tick - balloon.bornAt) * tickSeconds;
    if (look.grows && age >= growthDelay) {
        // Growth starts at a fifth of full size. At an age of 2.75 s the share is 0.5 and the
        // scale (1 + 4 * 0.5) / 5 = 0.6; from 3.5 s on it stays at 1.
        const double share = std::min(1.0, (age - growthDelay) / growthTime);
        balloon.baseScale = (1 + (growthFactor - 1) * share) / growthFactor;
    }
    // A wobble of 2 swings each axis by 0.1 about the base scale. Sine and cosine put the axes a
    // quarter cycle apart, so the object squashes and stretches rather than pulsing.
    const double swing = look.wobble * 0.05;
    balloon.scale = {balloon.baseScale + swing * std::sin(balloon.angle),
                     balloon.baseScale + swing * std::cos(balloon.angle)};
    balloon.angle += 5 * tickSeconds;
}

void BalloonField::changeDrift(Balloon& balloon)
{
    const auto change = [this] { return (m_random.fraction() * 2 - 1) * driftStep; };
    balloon.vx += change();
    balloon.vy += change();
    const QVector3D& p = balloon.position;
    if (p.length() > distanceToPush) {
        balloon.vx -= p.x() / 5;
        balloon.vy -= p.y() / 5;
    }
    // An object out of view is steered back towards the axis: at x = 40 its drift changes by
    // -0.02. The clamp comes last, so no push can exceed the drift limit.
    if (!isInView(balloon, 0.5)) {
        balloon.vx -= p.x() / 2000;
        balloon.vy -= p.y() / 2000;
    }
    balloon.vx = std::clamp(balloon.vx, -driftLimit, driftLimit);
    balloon.vy = std::clamp(balloon.vy, -driftLimit, driftLimit);
}

// Projects by dividing by half the view's height at the object's distance. At z = 0 and y = 15
// that is 15 / 30 = 0.5, a quarter of the way down, since the view counts downwards. The lower
// bound on the distance keeps the division valid at or behind the camera. An object is in view
// while any part of its circle is.
BalloonField::Sight BalloonField::sight(const Balloon& balloon) const
{
    const double distance = cameraZ - balloon.position.z();
    const double halfHeight = std::max(distance, 0.01) * halfViewTangent;
    const double size = m_rules.looks[std::size_t(balloon.look)].radius *
                        std::max(balloon.scale.x(), balloon.scale.y()) / halfHeight;
    const double x = balloon.position.x() / (halfHeight * m_aspect);
    const double y = balloon.position.y() / halfHeight;
    const bool inView = distance > 1 && std::abs(x) - size / m_aspect < 1 && std::abs(y) - size < 1;
    return {{(x + 1) / 2, (1 - y) / 2}, size / 2, -distance, inView};
}

bool BalloonField::isInView(const Balloon& balloon, double margin) const
{
    // Enlarges a copy so that the margin goes through the same projection. The radius must not be
    // zero.
    Balloon grown = balloon;
    const double radius = m_rules.looks[std::size_t(balloon.look)].radius;
    grown.scale *= (radius + margin) / radius;
    return sight(grown).inView;
}

void BalloonField::countObjects()
{
    m_visible = int(std::ranges::count_if(m_balloons, [this](const Balloon& b) { return sight(b).inView; }));
    // Shifts the previous total back and stores the current one: with 12 at the last count and 15
    // now, 3 are new.
    m_countedBefore = std::exchange(m_countedLast, m_spawned);
    m_newSinceCount = m_countedLast - m_countedBefore;
    qCDebug(logApp) << "numObjects: All Burstable/Visible=" << m_balloons.size() << "/" << m_visible
                    << "nTotalSrawned: Prev/Current=" << m_countedBefore << "/" << m_countedLast;
    if (m_newSinceCount != 0 || m_visible > 0) {
        m_nextCount = m_tick + ticks(countEvery);
        // Set only by the first count that lets play go on; afterwards the stall check moves it
        // itself.
        if (!m_nextStallCheck)
            m_nextStallCheck = m_tick + ticks(firstStallCheck);
    } else {
        m_exitAt = m_tick + ticks(exitAfterCount);
    }
}

void BalloonField::checkForStall()
{
    // The fall in the number in view since the last check: 20 then and 14 now give 6. The first
    // check compares with 0, so it lets play go on whenever something is in view.
    const int burstSinceCheck = std::exchange(m_visibleAtStallCheck, m_visible) - m_visible;
    // Whole percent, rounded down: 17 in view of 34 spawned are 50 and may end the play, 18 are 52
    // and do not.
    const int notBurstPercent = m_spawned == 0 ? 0 : m_visible * 100 / m_spawned;
    qCDebug(logApp) << "numObjectsBurstedInLastCycle=" << burstSinceCheck
                    << "; percObjectsNotBurst=" << notBurstPercent << "%";
    if (m_newSinceCount != 0 || burstSinceCheck != 0 || notBurstPercent > 50)
        m_nextStallCheck = *m_nextStallCheck + ticks(stallCheckEvery);
    else
        m_exitAt = m_tick + ticks(exitAfterStall);
}

std::optional<BalloonField::Burst> BalloonField::tap(QPointF point)
{
    std::optional<std::size_t> hit;
    double nearest = -std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < m_balloons.size(); ++i) {
        const Sight seen = sight(m_balloons[i]);
        // Widths are brought to fractions of the height, like the radius, so that the area that
        // can be hit is round on a wide view.
        const QPointF apart((point.x() - seen.centre.x()) * m_aspect, point.y() - seen.centre.y());
        if (std::hypot(apart.x(), apart.y()) <= seen.radius && seen.depth > nearest) {
            nearest = seen.depth;
            hit = i;
        }
    }
    if (!hit || m_exit)
        return std::nullopt;
    const Balloon& balloon = m_balloons[*hit];
    const Sight seen = sight(balloon);
    // Copied out before the removal, which invalidates the reference to the object.
    const Burst burst{balloon.id, balloon.look, seen.centre, seen.radius};
    this->burst(*hit);
    return burst;
}

void BalloonField::burst(std::size_t index)
{
    const Balloon gone = m_balloons[index];
    m_balloons.erase(m_balloons.begin() + std::ptrdiff_t(index));
    const double force = m_rules.looks[std::size_t(gone.look)].burstForce;
    if (force <= 0)
        return;
    // The push grows with distance: a force of 40 gives 0.8 units a second for each unit apart, so
    // an object 5 units away gains 4.
    for (Balloon& other : m_balloons)
        other.velocity += (other.position - gone.position) * float(force * tickSeconds);
}

} // namespace oskelund
