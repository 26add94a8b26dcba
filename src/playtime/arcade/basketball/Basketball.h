#pragma once

#include "playtime/arcade/Frame.h"
#include "playtime/arcade/Space.h"
#include "playtime/arcade/physics/World.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace oskelund::arcade::basketball {

// The hoop in its own frame: the ring, the board in front of which it hangs, the bracket that holds it to
// the board, and the post behind. The rules build its contacts from these, the packager its model.
namespace hoop {
inline constexpr Vec3 ring{0.088, 2.874, 1.109};
inline constexpr double ringRadius = 1.046, rimBallRadius = 0.042;
inline constexpr int rimBalls = 12;
inline constexpr Vec3 boardCentre{0.088, 3.55, -0.06}, boardHalf{1.8, 1.15, 0.06};
inline constexpr Vec3 bracketCentre{0.088, 2.874, 0.06}, bracketHalf{0.16, 0.04, 0.06};
inline constexpr Vec3 postFoot{0.088, 0, -0.5};
inline constexpr double postHalfWidth = 0.14, postAboveRing = 0.4;
} // namespace hoop

// The fence that stops balls behind the hoop: half its width, and its height.
inline constexpr double fenceHalfWidth = 8, fenceHeight = 1;

// Where things stand on the court, and how the shooter shoots. Units are the hoop's: its ring has a radius
// of 1.046. The pointer reaches the rules in half view heights from the middle of the view, y up, so that
// a camera ray needs no aspect ratio.
struct Settings {
    Camera camera;  // the view and the touch ray; also the shooter's own frame, for the read-out
    Vec3 shotPoint; // where the ball waits to be shot
    Quat shotTurn;  // its forward is the way a new ball rolls in
    Vec3 hoop;      // the hoop's own frame: the ring, the board and the net are placed in it
    Quat hoopTurn;

    double targetZ = 12; // depth from the camera of the aim point
    double shotPowerMin = 3, shotPowerMax = 12;
    double offsetY = 100; // the aim point is raised by offsetY / power: a weaker shot is aimed higher
    double shotTimeMin = 0.2, shotTimeMax = 0.55;
    double torque = 30; // backspin at the shot
    double offsetZShotPoint = 1;
    double powerToRoll = 2;
    double timeoutForShot = 5;

    double ballRadius = 0.45;
    double ballMass = 1;
    // A touch this many times the ball's radius from its middle still takes it: a shaky hand need not be
    // exact.
    double touchReach = 1.6;
    // Shot balls stay on the court, the oldest cleared away beyond this many, as are balls that roll off it.
    int mostBalls = 8;
    double courtReach = 16;
    // The court falls gently away towards the hoop, by this many degrees, so that shot balls roll off to
    // the fence behind it and never lie in the way of the next shot.
    double courtTilt = 5;
    double fenceZ = -8;

    static Settings standard();
};

enum class ShotState { Charging, Ready, DirectionAndPower };

enum class Sound { Shot, Rim, Board, Floor, Goal };

struct BallPose {
    Vec3 position;
    Quat rotation;
    bool current = false; // the one waiting or rolling in, not yet shot
};

// Basketball: a ball rolls up to the shooting point; the user touches it and flicks, and the quicker the
// flick the stronger the shot, towards the point of release. Balls that drop through the ring score, each
// time they do. There is no end: Escape and the reset button leave, as the exit button does.
class Basketball final : public Rules {
public:
    explicit Basketball(Settings settings = Settings::standard());

    void step(const Controls& controls) override;
    std::optional<ExitType> exit() const override { return m_frame.exit(); }
    bool starting() const override { return m_frame.starting(); }
    int score() const override { return m_score; }

    // The power of a flick that took `seconds`.
    static double power(double seconds, const Settings& settings);
    // The twelve balls of the rim, and the ring's middle, in the court's frame.
    static std::vector<Vec3> rim(const Settings& settings);
    static Vec3 ringCentre(const Settings& settings);
    // The turn of the court's floor, whose top passes through the origin.
    static Quat courtTurn(const Settings& settings);

    const Settings& settings() const { return m_settings; }
    ShotState state() const { return m_state; }
    double shotPower() const { return m_shotPower; }
    Vec3 direction() const { return m_direction; }
    // The read-outs: power as "0.000", the direction in the shooter's own frame as "x, y, z" of "0.00".
    QString powerText() const;
    QString directionText() const;
    // Goals so far, for the view's star: one more at each.
    int goals() const { return m_score; }
    std::vector<BallPose> balls() const;
    std::vector<Sound> takeSounds() { return std::exchange(m_sounds, {}); }

private:
    struct Ball {
        int body = 0;
        bool isActive = false; // touched: it is touched and shot once
        bool inGoal = false;   // inside the goal area after the last step
    };

    void buildCourt();
    void chargeBall();
    void checkTrigger(const Controls& controls);
    void checkShot(const Controls& controls);
    void shootBall(double seconds);
    void holdStill();
    void countGoals();
    void clearAway();
    void hearContacts();
    Ball* current();

    Settings m_settings;
    Frame m_frame;
    std::unique_ptr<physics::World> m_world;
    std::vector<Ball> m_balls;       // the oldest first; the current one, if any, last
    std::optional<int> m_current;    // its body
    std::map<int, Sound> m_surfaces; // the sound of a ball meeting each fixed body
    ShotState m_state = ShotState::Charging;
    std::optional<Point> m_touch; // where the ball was touched, while the flick waits for the pointer to move
    std::optional<Point> m_pointer;
    std::int64_t m_startTick = 0; // when the flick began
    double m_shotPower = 0;
    Vec3 m_direction;
    int m_score = 0;
    std::int64_t m_ticks = 0;
    std::vector<Sound> m_sounds;
};

} // namespace oskelund::arcade::basketball
