#pragma once

#include "playtime/arcade/Frame.h"
#include "playtime/arcade/tower/Fall.h"
#include "support/Random.h"

#include <memory>
#include <optional>
#include <vector>

namespace oskelund::arcade::tower {

// The fifteenth game over ends the play time.
inline constexpr int gameOversToFinish = 15;

struct Settings {
    double moveSpeed = 1; // radians a second of the sliding motion: one sweep across takes three seconds
    double moveSpeedIncrease = 0.1;
    double moveRange = 1;
    double minimumSliceSize = 0.1; // how near a perfect drop must be, and the least overlap that still holds
    int streakToExpand = 7;
    double expandSize = 0.1;
    Vector baseSize{1, 0.25, 1}; // the base block stands on the ground, in the middle
    double offcutMass = 0.25;    // light, so that the cut's push sends it visibly off the tower
    double fallSeconds = 1;      // the missed block falls for this long before the panel shows
    double panelSeconds = 3;     // the game-over panel, before the next round begins
};

enum class Phase { Playing, Falling, Panel };
enum class Sound { ReadyGo, Slice, Perfect, Expand, Miss, GameOver };

// A sound to play, at a pitch: 1 is its own.
struct Cue {
    Sound sound;
    double pitch = 1;

    friend bool operator==(const Cue&, const Cue&) = default;
};

// A perfect drop's glow around the block it placed; `sparkles` from the drop that grows the block.
struct Glow {
    Block block;
    bool sparkles = false;
};

// Tower building: a block slides to and fro above the tower, and a drop cuts off what overhangs the block
// below, which falls away. A drop within a hair of the block below keeps it whole, raises the streak and
// speeds the next block up; from the seventh in a row each such drop also grows it back a little and moves
// it back over the base. A block that misses the tower ends the round: it falls, the score and the best show,
// and a new round begins, until the fifteenth game over ends the play time.
class TowerGame final : public Rules {
public:
    TowerGame(Settings settings, int highScore, int gameOvers, std::unique_ptr<Fall> fall,
              std::uint32_t seed);

    void step(const Controls& controls) override;
    std::optional<ExitType> exit() const override { return m_frame.exit(); }

    const Settings& settings() const { return m_settings; }
    bool starting() const override { return m_frame.starting(); }
    Phase phase() const { return m_phase; }
    double phaseTime() const { return m_phaseTicks * tickSeconds; }
    // The placed blocks, the base first.
    const std::vector<Block>& tower() const { return m_tower; }
    // The block that slides, while there is one.
    const std::optional<Block>& moving() const { return m_moving; }
    // 1 while it slides along x, -1 along z.
    int moveDirection() const { return m_moveDirection; }
    const std::vector<FallingPiece>& pieces() const { return m_fall->pieces(); }
    // The height the view looks at: it follows the moving block smoothly.
    double camera() const { return m_camera; }
    // The view's camera: from a corner above the top of the tower, looking down at it a little.
    Camera view() const { return {{3.54, m_camera + 1.8, 3.54}, Quat::fromEuler(-14, 45, 0), 50}; }
    int score() const override { return m_score; }
    int highScore() const override { return m_highScore; }
    // The height of the best score's marker, once there is a best.
    std::optional<double> highScoreMark() const;
    int streak() const { return m_streak; }
    double currentMoveSpeed() const { return m_currentMoveSpeed; }
    int gameOvers() const { return m_gameOvers; }
    // Rounds begun before this one: each new round comes at another time of day.
    int round() const { return m_round; }

    std::optional<GameOver> takeGameOver() { return std::exchange(m_gameOver, std::nullopt); }
    std::vector<Cue> takeSounds() { return std::exchange(m_sounds, {}); }
    std::vector<Glow> takeGlows() { return std::exchange(m_glows, {}); }
    // The score has just reached the best: the marker greets it.
    bool takeBestReached() { return std::exchange(m_bestReached, false); }

private:
    void newRound();
    void play(const Controls& controls);
    void drop();
    void perfect(Block moving);
    void expand(Block& block);
    void slice(Block moving, int axis, double overlap);
    void miss(Block moving, int axis);
    void place(const Block& block);
    void nextBlock();
    void startSliding();

    Settings m_settings;
    std::unique_ptr<Fall> m_fall;
    Random m_random;
    Frame m_frame;
    Phase m_phase = Phase::Playing;
    int m_phaseTicks = 0; // counted, so that a phase lasts its exact number of ticks
    std::vector<Block> m_tower;
    std::optional<Block> m_moving;
    int m_moveDirection = 1;
    double m_movePhase = 0;
    double m_currentMoveSpeed = 0;
    double m_camera = 0;
    int m_streak = 0;
    int m_score = 0;
    int m_highScore;
    int m_gameOvers;
    int m_round = -1;
    std::uint64_t m_nextPiece = 1;
    std::optional<GameOver> m_gameOver;
    std::vector<Cue> m_sounds;
    std::vector<Glow> m_glows;
    bool m_bestReached = false;
};

} // namespace oskelund::arcade::tower
