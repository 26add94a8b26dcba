#pragma once

#include "playtime/arcade/Frame.h"
#include "playtime/arcade/flight/Ground.h"
#include "support/Random.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace oskelund::arcade::flight {

struct Settings {
    double moveSpeed = 10; // forward, units a second, at the start
    double turnSpeed = 20; // sideways and up or down at full steering
    double turnAngle = 30; // the bird's tilt, in degrees, at full steering
    double heightLimit = 15;
    double lowest = 1;
    int lives = 3;
    double hurtDelay = 3; // seconds of protection after a hurt or a miss, and at the start
    double birdRadius = 0.5;
    Vec3 start{0, 8, 0};

    double ringForwardOffset = 40; // how far ahead each ring goes; also how far the bird may fly sideways
    double ringSideOffset = 20;    // the farthest to one side a ring goes
    double ringHeight = 8;
    double ringSize = 3;    // the ring's radius: a bird within it passes
    double spinSpeed = 100; // degrees a second
    double speedBoost = 2;  // added to the bird's speed at every new ring
    // The speed grows no further than this. A ring is placed the bird's speed plus 40 ahead, so the faster
    // the bird, the less time it has to cross to the other side: at 30 a held pointer still crosses from one
    // farthest ring to the other with time to spare, and keys do to its near edge; from about 34 on, full
    // steering of either kind can no longer reach the farthest rings.
    double topSpeed = 30;
    Vec3 firstRing{0, 8, 40};
    // The camera's vertical field of view, in degrees, in a window of 4:3 or wider, for which the rings are
    // placed. A narrower window is shown as much to either side, and more up and down.
    double fieldOfView = 58;

    // The panel after the last life stays until its button has been ready for a press this long, as a slow
    // hand needs, and then the play time ends.
    double playAgainSeconds = 5;
    double fallSeconds = 2;    // how long a dead bird stays to be seen
    double flapChance = 0.005; // a tick's chance of a flap of the wings
    GroundSettings ground;
};

struct Bird {
    Vec3 position;
    double moveSpeed = 0;
    Point turn; // the steering: x to the right, y up; 1 is full
    int lives = 0;
    double protection = 0; // seconds left in which hurts and misses do not count
    bool inControl = false;
    bool dead = false;
    bool falling = false; // it died of a hurt and drops to the ground
    bool gone = false;    // a while after its death
    Vec3 fall;            // the speed of a falling bird
    double tumble = 0;    // how far a falling bird has turned over, in degrees
};

struct Ring {
    Vec3 position;
    Vec3 target; // where it glides to, and where the bird is judged
    double spin = 0;
    int number = 1;
};

enum class Event { Passed, Missed, Hurt, Died, Flap };

// The steering as the view shows it, in degrees: the bird's nose and roll, its wings' bend, and the
// camera's look.
struct Pose {
    double pitch = 0, roll = 0;
    double limbRoll = 0, limbYaw = 0;
    double cameraPitch = 0, cameraYaw = 0;
};

// Sky flight: a bird flies on by itself over ground that repeats without end while the player steers it
// sideways and up or down. It flies through one ring after another, each farther on and each making it
// faster; a ring missed or a tree flown into costs one of three lives, and a few seconds' protection.
// The last life lost shows the ring number on a panel with the way to fly again; left untouched, the panel
// ends the play time once its button has waited for a press for a few seconds.
class FlightGame final : public Rules {
public:
    // The best kept so far is read, never shown nor beaten: the ring number is this game's only score.
    FlightGame(std::uint32_t seed, Settings settings = {}, int highScore = 0);
    // A game over this ground rather than one laid out by chance.
    FlightGame(std::uint32_t seed, Settings settings, Ground ground);

    void step(const Controls& controls) override;
    std::optional<ExitType> exit() const override { return m_frame.exit(); }

    bool starting() const override { return m_frame.starting(); }
    bool over() const { return m_over; }
    const Bird& bird() const { return m_bird; }
    const Ring& ring() const { return m_ring; }
    const Ground& ground() const { return m_ground; }
    const Settings& settings() const { return m_settings; }
    // The ring number: 1 at the start, one more at every new ring.
    int score() const override { return m_ring.number; }
    int highScore() const override { return m_highScore; }
    // Where the camera follows from: the bird, until it dies.
    Vec3 cameraAt() const { return m_camera; }
    Pose pose() const;
    std::vector<Event> takeEvents() { return std::exchange(m_events, {}); }

private:
    void newRound();
    void play(const Controls& controls);
    void steer(const Controls& controls);
    void moveBird();
    void moveRing(Vec3 before);
    void placeRing();
    void standRingAtItsPlace();
    void hurt();
    void miss();
    void loseLastLife();

    Settings m_settings;
    Random m_random;
    Frame m_frame;
    Ground m_ground;
    Bird m_bird;
    Ring m_ring;
    Vec3 m_camera;
    bool m_ringJudged = false; // the bird has crossed the ring's plane
    bool m_ringPassed = false; // ... within the ring
    bool m_usingPointer = false;
    Point m_pointer{0.5, 0.7};
    int m_highScore = 0;
    bool m_over = false;
    int m_pressableTicks = 0; // of the panel's button, in a row
    int m_deadTicks = 0;
    std::vector<Event> m_events;
};

} // namespace oskelund::arcade::flight
