#include "playtime/arcade/basketball/Basketball.h"

#include <algorithm>
#include <cmath>

namespace oskelund::arcade::basketball {
namespace {

using physics::Body;

using namespace hoop;

// The goal area: a short drum just under the ring, narrower than it, so that only a ball dropping through
// the ring enters it.
constexpr double goalRadius = 0.85, goalTop = 0.15, goalBottom = 0.75;

// Balls touching the floor or the board this softly make no sound: a ball at rest is silent.
constexpr double quietImpulse = 0.8;

QString fixed(double value, int decimals)
{
    // Rounded to nothing is shown without a sign.
    const QString text = QString::number(value, 'f', decimals);
    return text.toDouble() == 0 ? QString::number(0.0, 'f', decimals) : text;
}

} // namespace

Settings Settings::standard()
{
    Settings s;
    // Behind the ball and well above it, looking down the court into a low hoop near by, whose ring shows
    // open. Found by playing flicks of every length released at every height: a flick of 0.28 to 0.40 s
    // released anywhere near the hoop goes in, many off the board, and one released beside it too. Slower
    // flicks cannot reach the ring, and quicker ones fly over the board: the hoop is placed for an
    // unhurried hand rather than a quick one.
    s.camera = {.position = {0, 4.8, 4.4}, .rotation = Quat::fromEuler(-27, 0, 0), .fieldOfView = 50};
    s.ballRadius = 0.45;
    s.shotPoint = {0, s.ballRadius, 0};
    s.hoop = Vec3{0, 1.9, -3.5} - ring;
    return s;
}

Basketball::Basketball(Settings settings) : m_settings(std::move(settings)), m_world(physics::makeWorld())
{
    buildCourt();
}

double Basketball::power(double seconds, const Settings& s)
{
    if (seconds <= s.shotTimeMin)
        return s.shotPowerMax;
    if (seconds >= s.shotTimeMax)
        return s.shotPowerMin;
    return s.shotPowerMax -
           (seconds - s.shotTimeMin) / (s.shotTimeMax - s.shotTimeMin) * (s.shotPowerMax - s.shotPowerMin);
}

std::vector<Vec3> Basketball::rim(const Settings& s)
{
    std::vector<Vec3> balls;
    for (int i = 0; i < rimBalls; ++i) {
        const double a = i * 2 * M_PI / rimBalls;
        const Vec3 local{ring.x + ringRadius * std::sin(a), ring.y, ring.z + ringRadius * std::cos(a)};
        balls.push_back(s.hoop + s.hoopTurn.rotate(local));
    }
    return balls;
}

Vec3 Basketball::ringCentre(const Settings& s)
{
    return s.hoop + s.hoopTurn.rotate(ring);
}

Quat Basketball::courtTurn(const Settings& s)
{
    return Quat::around({1, 0, 0}, -s.courtTilt);
}

void Basketball::buildCourt()
{
    const Quat turn = m_settings.hoopTurn;
    const auto inHoop = [&](Vec3 local) { return m_settings.hoop + turn.rotate(local); };
    const auto fixedBox = [&](Vec3 centre, Vec3 half, physics::Surface surface, Sound sound, Quat rotation) {
        const int body = m_world->add({.shape = Body::Shape::Box,
                                       .size = half,
                                       .position = centre,
                                       .rotation = rotation,
                                       .surface = surface});
        m_surfaces[body] = sound;
    };
    const Quat court = courtTurn(m_settings);
    fixedBox(court.rotate({0, -0.5, 0}), {30, 0.5, 30}, {.bounce = 0.6, .friction = 0.6, .rolling = 0.01},
             Sound::Floor, court);
    fixedBox({0, 0, m_settings.fenceZ}, {fenceHalfWidth, fenceHeight, 0.1}, {.bounce = 0.3}, Sound::Board,
             {});
    // The board, its front face a hand's breadth behind the ring; the bracket that holds the ring and the
    // post that holds the board, which goes down into the ground wherever the court's slope meets it.
    fixedBox(inHoop(boardCentre), boardHalf, {.bounce = 0.5}, Sound::Board, turn);
    fixedBox(inHoop(bracketCentre), bracketHalf, {.bounce = 0.4}, Sound::Rim, turn);
    const Vec3 foot = inHoop(postFoot);
    const double postTop = ringCentre(m_settings).y + postAboveRing;
    fixedBox({foot.x, postTop / 2 - 1, foot.z}, {postHalfWidth, postTop / 2 + 1, postHalfWidth},
             {.bounce = 0.4}, Sound::Board, turn);
    for (const Vec3& at : rim(m_settings)) {
        const int body =
            m_world->add({.size = {rimBallRadius, 0, 0}, .position = at, .surface = {.bounce = 0.55}});
        m_surfaces[body] = Sound::Rim;
    }
}

void Basketball::step(const Controls& controls)
{
    m_frame.leaveOn(controls);
    if (!m_frame.tick() || m_frame.exit())
        return;
    ++m_ticks;
    if (controls.pointer)
        m_pointer = controls.pointer;
    switch (m_state) {
    case ShotState::Charging:
        chargeBall();
        checkTrigger(controls);
        break;
    case ShotState::Ready: checkTrigger(controls); break;
    case ShotState::DirectionAndPower: checkShot(controls); break;
    }
    holdStill();
    m_world->step();
    countGoals();
    hearContacts();
    clearAway();
}

Basketball::Ball* Basketball::current()
{
    if (!m_current)
        return nullptr;
    const auto found = std::ranges::find(m_balls, *m_current, &Ball::body);
    return found == m_balls.end() ? nullptr : &*found;
}

void Basketball::chargeBall()
{
    const Settings& s = m_settings;
    if (!current()) {
        // Behind the shooting point along its forward, wherever the point stands and however it is turned.
        const Vec3 forward = s.shotTurn.forward();
        const Vec3 start = s.shotPoint - forward * s.offsetZShotPoint;
        const int body = m_world->add({.size = {s.ballRadius, 0, 0},
                                       .mass = s.ballMass,
                                       .position = start,
                                       .rotation = s.shotTurn,
                                       .surface = {.bounce = 0.7, .friction = 0.5, .rolling = 0.01},
                                       .mostSpin = 7});
        m_balls.push_back({.body = body});
        m_current = body;
        m_world->push(body, forward * s.powerToRoll);
    }
    if ((m_world->position(*m_current) - s.shotPoint).length() < 0.2) {
        m_state = ShotState::Ready;
        m_world->place(*m_current, s.shotPoint, m_world->rotation(*m_current));
    }
}

void Basketball::checkTrigger(const Controls& controls)
{
    if (m_touch) {
        if (m_pointer && *m_pointer != *m_touch) {
            m_touch.reset();
            m_startTick = m_ticks;
            m_state = ShotState::DirectionAndPower;
        }
        return;
    }
    if (!controls.pressed || !controls.pointer)
        return;
    const Camera& camera = m_settings.camera;
    const Vec3 ray = camera.ray(controls.pointer->x, controls.pointer->y, 1);
    // The nearest ball along the ray, within reach of the camera: only one not yet touched can be taken.
    const Ball* nearest = nullptr;
    double nearestDepth = 100;
    for (const Ball& ball : m_balls) {
        const bool waiting = ball.body == m_current && !ball.isActive;
        const double radius = m_settings.ballRadius * (waiting ? m_settings.touchReach : 1);
        const Vec3 toBall = m_world->position(ball.body) - camera.position;
        const double along = dot(toBall, ray);
        if (along > 0 && along < nearestDepth && (toBall - ray * along).length() <= radius)
            nearest = &ball, nearestDepth = along;
    }
    if (nearest && nearest->body == m_current && !nearest->isActive) {
        current()->isActive = true;
        m_touch = controls.pointer;
        m_shotPower = 0;
    }
}

void Basketball::checkShot(const Controls& controls)
{
    const double t = double(m_ticks - m_startTick) * tickSeconds;
    // A release on the very tick that the flick runs out of time still shoots: the ball is kept.
    if (controls.released) {
        if (current())
            shootBall(t);
        m_state = ShotState::Charging;
        m_current.reset();
    } else if (t > m_settings.timeoutForShot) {
        if (m_current) {
            m_world->remove(*m_current);
            std::erase_if(m_balls, [&](const Ball& ball) { return ball.body == *m_current; });
        }
        m_state = ShotState::Charging;
        m_current.reset();
    }
}

void Basketball::shootBall(double seconds)
{
    const Settings& s = m_settings;
    const double power = Basketball::power(seconds, s);
    const Point at = m_pointer.value_or(Point{});
    const Vec3 aim = s.camera.at(at.x, at.y, 1, s.targetZ);
    const Vec3 direction = (aim + Vec3{0, s.offsetY / power, 0} - s.shotPoint).normalised();
    m_world->setVelocity(*m_current, direction * power);
    m_world->twist(*m_current, -s.shotTurn.right() * (s.torque * tickSeconds));
    m_shotPower = power;
    m_direction = direction;
    m_sounds.push_back(Sound::Shot);
}

// A ball waiting at the shooting point, or touched, stays where it is until it is shot.
void Basketball::holdStill()
{
    if (m_state == ShotState::Charging || !m_current)
        return;
    m_world->setVelocity(*m_current, {});
    m_world->setSpin(*m_current, {});
}

void Basketball::countGoals()
{
    const Vec3 ring = ringCentre(m_settings);
    const Quat undo = m_settings.hoopTurn.inverse();
    for (Ball& ball : m_balls) {
        const Vec3 local = undo.rotate(m_world->position(ball.body) - ring);
        const bool inside =
            local.y < -goalTop && local.y > -goalBottom && std::hypot(local.x, local.z) < goalRadius;
        if (inside && !ball.inGoal) {
            ++m_score;
            m_sounds.push_back(Sound::Goal);
        }
        ball.inGoal = inside;
    }
}

void Basketball::hearContacts()
{
    for (const physics::Contact& contact : m_world->takeContacts()) {
        const auto surface = m_surfaces.find(contact.a);
        if (surface == m_surfaces.end() || contact.impulse < quietImpulse)
            continue;
        if (std::ranges::find(m_sounds, surface->second) == m_sounds.end())
            m_sounds.push_back(surface->second);
    }
}

// Balls that rolled off the court go, and the oldest shot balls once there are too many.
void Basketball::clearAway()
{
    const auto gone = [&](const Ball& ball) {
        const Vec3 at = m_world->position(ball.body);
        return ball.body != m_current && (std::hypot(at.x, at.z) > m_settings.courtReach || at.y < -5);
    };
    std::erase_if(m_balls, [&](const Ball& ball) {
        if (!gone(ball))
            return false;
        m_world->remove(ball.body);
        return true;
    });
    while (int(m_balls.size()) > m_settings.mostBalls && m_balls.front().body != m_current) {
        m_world->remove(m_balls.front().body);
        m_balls.erase(m_balls.begin());
    }
}

std::vector<BallPose> Basketball::balls() const
{
    std::vector<BallPose> poses;
    for (const Ball& ball : m_balls)
        poses.push_back({m_world->position(ball.body), m_world->rotation(ball.body), ball.body == m_current});
    return poses;
}

QString Basketball::powerText() const
{
    return fixed(m_shotPower, 3);
}

// In the shooter's own frame: the inverse of its turn, not its angles negated, which undo a turn about one
// axis only.
QString Basketball::directionText() const
{
    const Vec3 local = m_settings.camera.rotation.inverse().rotate(m_direction).normalised();
    return fixed(local.x, 2) + ", " + fixed(local.y, 2) + ", " + fixed(local.z, 2);
}

} // namespace oskelund::arcade::basketball
