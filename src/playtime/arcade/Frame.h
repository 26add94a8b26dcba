#pragma once

#include "playtime/ExitType.h"
#include "playtime/arcade/Controls.h"
#include "playtime/arcade/Tick.h"

#include <QString>

#include <optional>

namespace oskelund {
class Translator;
}

namespace oskelund::arcade {

// What every arcade game shares: the start delay, during which nothing moves or counts, and the one way out.
// A game may ask to leave many times (every tick of its game-over panel, say); only the first request
// counts, so the play time is recorded once.
class Frame {
public:
    static constexpr double startDelay = 1.0;

    // Counts the start delay down. True once play has begun, on this tick or before.
    bool tick();
    // Starts the delay again, for a game that begins a new round on the same screen.
    void restartDelay() { m_startTicks = ticksIn(startDelay); }
    bool starting() const { return m_startTicks > 0; }
    // Play has begun at least once on this screen.
    bool begun() const { return m_begun; }

    void leave(ExitType type);
    // After a game over: leaves as finished when `seconds` have passed. Later calls change nothing.
    void finishAfter(double seconds);
    std::optional<ExitType> exit() const { return m_exit; }
    bool over() const { return m_finishTicks.has_value() || m_exit.has_value(); }

    // The ways out that every game offers: the exit button at any time, the back key unless the game has
    // already ended and is showing its panel. The back key counts as `backKey`, which is each game's own,
    // except before play has first begun: a person who wants out at once has left.
    void leaveOn(const Controls& controls, ExitType backKey = ExitType::LeftByUser);

private:
    int m_startTicks = ticksIn(startDelay);
    bool m_begun = false;
    std::optional<int> m_finishTicks;
    std::optional<ExitType> m_exit;
};

// What a round's end leaves to be stored, at once, before the next round begins. The rules return it and the
// screen that hosts them stores it: no rules class touches storage.
struct GameOver {
    int score = 0;
    std::optional<int> newBest;
    int gameOvers = 0; // the counter as it is to be stored: 0 again after the last game over of a play time
    int counted = 0;   // which game over of the play time this was, for the log
    int money = 0;     // what the round adds to the money

    friend bool operator==(const GameOver&, const GameOver&) = default;
};

// The end of a round that scored `score`, raising `highScore` when it is beaten; for a game that counts no
// game overs.
GameOver roundOver(int score, int& highScore);

// Counts a game over of a round that scored `score`, raising `highScore` when it is beaten. The `last`-th
// game over starts the counter again and ends the play time as finished `seconds` later.
GameOver countGameOver(Frame& frame, int score, int& highScore, int& gameOvers, int last, double seconds);

// The arcade games' read-outs of the round's score and of the best one, in the app's language.
QString scoreText(const Translator& translator, int score);
QString highScoreText(const Translator& translator, int highScore);

// One arcade game's rules, as the screen that hosts it and the headless runner drive them.
class Rules {
public:
    virtual ~Rules() = default;
    virtual void step(const Controls& controls) = 0;
    virtual std::optional<ExitType> exit() const = 0;

    // What every arcade page shows: the start delay, the score as it stands and the best so far.
    virtual bool starting() const { return false; }
    virtual int score() const { return 0; }
    virtual int highScore() const { return 0; }
};

} // namespace oskelund::arcade
