#pragma once

#include "playtime/arcade/Frame.h"
#include "support/Random.h"

#include <QString>

#include <array>
#include <vector>

namespace oskelund::arcade::shooting {

// One level of the gallery: the score that passes it, the time it adds and how hard it is.
struct Level {
    int scoreToNextLevel = 200;
    double timeBonus = 5;
    int maximumTargets = 2;
    int ammo = 5;
    double movingSpeed = 1;
};

// The booth is 16 units wide and 12 high, centred on 0, y pointing down.
struct Settings {
    static constexpr double halfWidth = 8;
    static constexpr double halfHeight = 6;

    double timeLeft = 30;
    double targetShowArea = 4;               // only targets this near the middle pop up
    double showDelay = 3;                    // between two waves
    double hideDelay = 2;                    // how long a target stays up
    double leftEdge = -9.5, rightEdge = 9.5; // where the targets wrap, just outside the booth
    int ammo = 6;
    double crosshairSpeed = 15;
    int hitTargetBonus = 10;
    double hitRadius = 1.1;                     // generous: an unsteady hand still hits what it aims at
    double rise = 1.6;                          // how far a shown target stands above its rail
    double floatHeight = 0.25, floatSpeed = 2;  // the gentle bobbing of a gliding target
    double showSeconds = 0.4, hitSeconds = 0.5; // the lengths of the show and hit animations
    double panelSeconds = 3;                    // the game-over panel, before the play time ends
    std::vector<Level> levels;
    bool isEndless = false;

    // The gallery as it is played: levels a slower hand can pass, each bringing a little more.
    static Settings standard();
};

enum class TargetPhase { Hidden, Showing, Up, Hit };

struct Target {
    Point position; // on its rail; it rises above the rail while shown
    bool movingRight = true;
    int look = 0; // which of the targets' pictures
    TargetPhase phase = TargetPhase::Hidden;
    double phaseTime = 0; // seconds in this phase
    double hideDelay = 0; // while up: seconds before it drops
};

enum class Sound { ReadyGo, Shot, Reload, Hit, LevelUp, GameOver, Victory };

// A floating text: the points of a hit, or the extra time of a new level.
struct Effect {
    Point position;
    QString text;
    int angle = 0;
    double age = 0;
};

enum class Ending { None, TimeUp, Victory };

// The shooting gallery: targets glide along rails, a few pop up near the middle every few seconds, and each
// further hit of one wave is worth more. The clock ends the game; the score raises the level, which brings
// more and faster targets and extra time.
class Gallery final : public Rules {
public:
    static constexpr int effectSeconds = 1;
    // The heights of the three rails, top to bottom.
    static constexpr std::array<double, 3> railHeights{-1.2, 1.8, 4.8};

    // Levels must pass at strictly rising scores; others throw Error.
    Gallery(Settings settings, int highScore, Random& random);

    void step(const Controls& controls) override;
    std::optional<ExitType> exit() const override { return m_frame.exit(); }

    bool starting() const override { return m_frame.starting(); }
    const Settings& settings() const { return m_settings; }
    const std::vector<Target>& targets() const { return m_targets; }
    const std::vector<Effect>& effects() const { return m_effects; }
    Point aim() const { return m_aim; }
    bool keyboardAiming() const { return !m_usingPointer; }
    int score() const override { return m_score; }
    int highScore() const override { return m_highScore; }
    // The game's end, to be stored, once its panel shows; taken once.
    std::optional<GameOver> takeGameOver() { return std::exchange(m_gameOver, std::nullopt); }
    int ammo() const { return m_ammo; }
    int ammoLeft() const { return m_ammoLeft; }
    int streak() const { return m_streak; }
    int level() const { return m_level; }
    double timeLeft() const { return m_timeLeft; }
    Ending ending() const { return m_ending; }
    bool panelShown() const { return m_panelShown; }
    // How far the score is through the current level, 0 to 1.
    double levelProgress() const;
    QString clockText() const;
    std::vector<Sound> takeSounds();

    // How far a target stands above its rail, 0 to 1, and where its middle is drawn.
    double riseOf(const Target& target) const;
    Point centreOf(const Target& target) const;

private:
    void applyLevel();
    void moveTargets();
    void runTargets();
    void showWave();
    void aimWith(const Controls& controls);
    void shoot();
    void reload();
    void hit(Target& target);
    void updateScore();
    void end(Ending ending);
    void showPanel();
    void ageEffects();

    Settings m_settings;
    Random& m_random;
    Frame m_frame;
    std::vector<Target> m_targets;
    std::vector<Effect> m_effects;
    std::vector<Sound> m_sounds;
    Point m_aim;
    bool m_usingPointer = false;
    double m_showDelayCount = 0;
    double m_timeLeft;
    int m_ammo;
    int m_ammoLeft;
    int m_maximumTargets = 0;
    double m_movingSpeed = 0;
    int m_streak = 1;
    int m_score = 0;
    int m_highScore;
    std::optional<GameOver> m_gameOver;
    int m_level = 0;
    Ending m_ending = Ending::None;
    bool m_panelShown = false;
};

} // namespace oskelund::arcade::shooting
