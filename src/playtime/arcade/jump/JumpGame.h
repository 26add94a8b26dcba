#pragma once

#include "playtime/arcade/Frame.h"
#include "playtime/arcade/jump/Sections.h"
#include "support/Random.h"

#include <array>
#include <cstdint>
#include <vector>

namespace oskelund::arcade::jump {

// The thirtieth game over ends the play time.
inline constexpr int gameOversToFinish = 30;

struct Ball {
    Point position;
    double speed = 0; // upward
    int colour = 0;
    bool dead = false;
};

struct PlacedSection {
    const SectionKind* kind = nullptr;
    double foot = 0;
    double age = 0;
    double turn = 1; // 1 or -1: some sections turn the other way
    std::vector<bool> coinTaken;
    bool colourBallTaken = false;
    std::uint64_t serial = 0; // one more for each section placed on this screen
};

enum class Phase { Playing, Dying, Panel, Shop };
enum class Sound { ReadyGo, Jump, Coin, ColourChange, Death, GameOver };

// Jump by colour: the ball jumps at every tap and falls under gravity; it passes the parts of its own colour
// and dies on any other, or below the view. Colour balls change its colour, coins add points. A death
// shows the score for a moment, keeps it and begins a new round; the thirtieth ends the play time.
class JumpGame final : public Rules {
public:
    static constexpr double gravity = 16;
    static constexpr double jumpPower = 7;
    static constexpr double ballRadius = 0.35;
    static constexpr double halfWidth = 4.5, halfHeight = 6; // the view, in units
    // Long enough to read the score and reach the shop's button with a slow hand.
    static constexpr double dyingSeconds = 0.5, panelSeconds = 3.5;
    static constexpr double floorTop = -ballRadius;
    // A shop left untouched this long closes, and play goes on: nobody waits in a shop they did not mean.
    static constexpr double shopIdleSeconds = 15;

    JumpGame(std::uint32_t seed, int highScore, int gameOvers, std::vector<const SectionKind*> kinds = {});

    void step(const Controls& controls) override;
    std::optional<ExitType> exit() const override { return m_frame.exit(); }

    bool starting() const override { return m_frame.starting(); }
    const Ball& ball() const { return m_ball; }
    double camera() const { return m_camera; }
    bool floorShown() const { return m_camera - halfHeight < floorTop; }
    const std::vector<PlacedSection>& sections() const { return m_sections; }
    // The game's four colours as indices into the app's palette, in this round's order.
    const std::array<int, colourCount>& palette() const { return m_palette; }
    int colourBallShows(const PlacedSection& section) const;
    int score() const override { return m_score; }
    int shownScore() const;
    int highScore() const override { return m_highScore; }
    int gameOvers() const { return m_gameOvers; }
    Phase phase() const { return m_phase; }
    double phaseTime() const { return m_phaseTime; }
    Point deathAt() const { return m_deathAt; }
    // The ball's stretch while rising and squash while falling, kept within reason however fast it goes.
    std::pair<double, double> squash() const;
    // The shop opens from the panel of a game over that is not the last; the next round waits for it.
    bool canOpenShop() const { return m_phase == Phase::Panel && !m_frame.over(); }
    void openShop();
    void closeShop();
    // A touch in the open shop: it stays open for another while.
    void touchShop();
    std::optional<GameOver> takeGameOver() { return std::exchange(m_gameOver, std::nullopt); }
    std::vector<Sound> takeSounds() { return std::exchange(m_sounds, {}); }

    // A colour from `colours` other than `current` where there is one.
    static int otherColour(const std::vector<int>& colours, int current, Random& random);

private:
    void newRound();
    void play(const Controls& controls);
    void moveWorld();
    void touchThings();
    void placeSections();
    void die();
    void endRound();

    Random m_random;
    std::vector<const SectionKind*> m_deck; // each kind as often as its chance
    Frame m_frame;
    std::array<int, colourCount> m_palette{0, 1, 2, 3};
    Ball m_ball;
    double m_camera = 0;
    std::vector<PlacedSection> m_sections;
    std::uint64_t m_placed = 0;
    int m_score = 0;
    double m_scoreCount = 0;
    int m_highScore;
    int m_gameOvers;
    Phase m_phase = Phase::Playing;
    double m_phaseTime = 0;
    Point m_deathAt;
    std::optional<GameOver> m_gameOver;
    std::vector<Sound> m_sounds;
};

} // namespace oskelund::arcade::jump
