#include "playtime/arcade/flight/FlightGame.h"

#include <algorithm>
#include <cmath>

namespace oskelund::arcade::flight {

namespace {

constexpr double gravity = 9.81;
constexpr double tumbleSpeed = 200; // degrees a second: a falling bird turns over

double rate(double r)
{
    return std::clamp(r, 0.0, 1.0);
}

} // namespace

FlightGame::FlightGame(std::uint32_t seed, Settings settings, int highScore)
    : m_settings(settings), m_random(seed), m_ground(settings.ground, m_random), m_highScore(highScore)
{
    newRound();
}

FlightGame::FlightGame(std::uint32_t seed, Settings settings, Ground ground)
    : m_settings(settings), m_random(seed), m_ground(std::move(ground))
{
    newRound();
}

void FlightGame::newRound()
{
    m_bird = {m_settings.start, m_settings.moveSpeed, {}, m_settings.lives, m_settings.hurtDelay};
    m_ring = {m_settings.firstRing, m_settings.firstRing};
    m_camera = m_bird.position;
    m_ground.reset();
    m_ringJudged = m_ringPassed = false;
    m_over = false;
    m_frame.restartDelay();
}

void FlightGame::step(const Controls& controls)
{
    // The back key leaves at any time, even over the game's end: a person must always be able to go.
    m_frame.leaveOn(controls, ExitType::LeftByUser);
    if (m_frame.exit())
        return;
    const Vec3 before = m_bird.position;
    if (!m_frame.tick()) {
        moveBird();
        return moveRing(before);
    }
    if (m_over) {
        if (controls.submit)
            return newRound();
        // A press anywhere makes the button wait again, so a hand still reaching for it is given its time.
        m_pressableTicks = controls.rested ? m_pressableTicks + 1 : 0;
        if (m_pressableTicks >= ticksIn(m_settings.playAgainSeconds))
            m_frame.leave(ExitType::LeftByUser);
    } else {
        m_bird.inControl = !m_bird.dead;
        play(controls);
    }
    moveBird();
    if (!m_bird.dead && m_ground.touches(m_bird.position, m_settings.birdRadius))
        hurt();
    moveRing(before);
}

void FlightGame::play(const Controls& controls)
{
    m_ground.follow(m_bird.position.z);
    Vec3& at = m_bird.position;
    at.x = std::clamp(at.x, -m_settings.ringForwardOffset, m_settings.ringForwardOffset);
    at.y = std::clamp(at.y, m_settings.lowest, m_settings.heightLimit);
    steer(controls);
}

// A held pointer steers towards where it is held, measured from the middle of the width and 30% up from the
// bottom, where the bird is seen; keys steer by their axes. Let go, either eases back to straight on.
void FlightGame::steer(const Controls& controls)
{
    if (controls.pointer || controls.held) {
        m_usingPointer = true;
        if (controls.pointer)
            m_pointer = *controls.pointer;
    }
    if (controls.horizontal != 0 || controls.vertical != 0)
        m_usingPointer = false;
    const double speed = m_settings.turnSpeed * tickSeconds;
    Point target;
    double r = rate(speed * 0.1);
    if (m_usingPointer && controls.held) {
        target = {(m_pointer.x - 0.5) * 2, (0.7 - m_pointer.y) * 1.4};
        r = rate(speed * 0.3);
    } else if (!m_usingPointer) {
        target = {controls.horizontal, -controls.vertical};
    }
    Point& turn = m_bird.turn;
    turn.x += (target.x - turn.x) * r;
    turn.y += (target.y - turn.y) * r;
    const double length = std::hypot(turn.x, turn.y);
    if (m_usingPointer && length > 1)
        turn = {turn.x / length, turn.y / length};
    if (m_bird.position.y > m_settings.heightLimit)
        turn.y -= turn.y * rate(speed * 0.2);
}

void FlightGame::moveBird()
{
    Bird& bird = m_bird;
    if (bird.falling) {
        bird.fall.y -= gravity * tickSeconds;
        bird.position = bird.position + bird.fall * tickSeconds;
        if (bird.position.y < 0.3) {
            bird.position.y = 0.3;
            bird.fall = {};
        } else {
            bird.tumble += tumbleSpeed * tickSeconds;
        }
    } else {
        const double sideways = m_settings.turnSpeed * tickSeconds;
        bird.position = bird.position +
                        Vec3{bird.turn.x * sideways, bird.turn.y * sideways, bird.moveSpeed * tickSeconds};
    }
    if (bird.dead && ++m_deadTicks >= ticksIn(m_settings.fallSeconds))
        bird.gone = true;
    if (!bird.dead)
        m_camera = bird.position;
    if (!bird.dead && m_random.fraction() < m_settings.flapChance)
        m_events.push_back(Event::Flap);
    if (bird.inControl && bird.protection > 0)
        bird.protection = std::max(0.0, bird.protection - tickSeconds);
}

// The ring is judged where the bird crosses its plane, between two ticks: however fast the bird, a bird
// that flies through it passes.
void FlightGame::moveRing(Vec3 before)
{
    m_ring.position = glide(m_ring.position, m_ring.target, m_bird.moveSpeed * tickSeconds);
    m_ring.spin = std::fmod(m_ring.spin + m_settings.spinSpeed * tickSeconds, 360);
    const Vec3 after = m_bird.position;
    const Vec3 target = m_ring.target;
    if (m_bird.dead || after.z <= target.z)
        return;
    if (!m_ringJudged) {
        const double t = before.z < target.z ? (target.z - before.z) / (after.z - before.z) : 0;
        const Vec3 crossing = before + (after - before) * t;
        m_ringPassed = std::hypot(crossing.x - target.x, crossing.y - target.y) <= m_settings.ringSize;
        m_ringJudged = true;
    }
    if (m_ringPassed) {
        m_events.push_back(Event::Passed);
        placeRing();
    } else {
        miss();
    }
}

void FlightGame::placeRing()
{
    const double side = m_random.fraction() > 0.5 ? uniform(m_random, 0.2, 1) : uniform(m_random, -1, -0.2);
    m_ring.target = {side * m_settings.ringSideOffset, m_settings.ringHeight,
                     m_ring.position.z + m_settings.ringForwardOffset + m_bird.moveSpeed};
    ++m_ring.number;
    if (m_bird.moveSpeed < m_settings.topSpeed)
        m_bird.moveSpeed = std::min(m_bird.moveSpeed + m_settings.speedBoost, m_settings.topSpeed);
    m_ringJudged = m_ringPassed = false;
}

void FlightGame::hurt()
{
    if (m_bird.protection > 0)
        return;
    m_events.push_back(Event::Hurt);
    if (m_bird.lives <= 1) {
        m_bird.falling = true;
        m_bird.fall = {0, 0, m_bird.moveSpeed};
        return loseLastLife();
    }
    --m_bird.lives;
    m_bird.protection = m_settings.hurtDelay;
    placeRing();
    standRingAtItsPlace();
}

void FlightGame::miss()
{
    if (m_bird.protection > 0)
        return;
    m_events.push_back(Event::Missed);
    if (m_bird.lives <= 1)
        return loseLastLife();
    --m_bird.lives;
    m_bird.protection = m_settings.hurtDelay;
    placeRing();
    standRingAtItsPlace();
}

// A ring missed, or left behind by a hurt, was beside the bird or behind it: from there it would sweep across
// the edge of the view on its way ahead, cut by it. The next one stands at its place at once instead; a ring
// flown through glides on ahead from the middle of the view.
void FlightGame::standRingAtItsPlace()
{
    m_ring.position = m_ring.target;
}

// The display keeps its last life.
void FlightGame::loseLastLife()
{
    m_bird.inControl = false;
    m_bird.dead = true;
    m_deadTicks = 0;
    m_events.push_back(Event::Died);
    m_over = true;
    m_pressableTicks = 0;
}

Pose FlightGame::pose() const
{
    const Point turn = m_bird.turn;
    const double half = 0.5 * m_settings.turnSpeed;
    Pose pose;
    if (m_bird.inControl || m_bird.dead) {
        pose.pitch = m_settings.turnAngle * turn.y;
        pose.roll = m_settings.turnAngle * turn.x;
    }
    pose.pitch += m_bird.tumble;
    pose.limbRoll = half * turn.x;
    pose.limbYaw = half * turn.y;
    pose.cameraPitch = half * turn.y;
    pose.cameraYaw = half * turn.x;
    return pose;
}

} // namespace oskelund::arcade::flight
