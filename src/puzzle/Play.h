#pragma once

#include "games/Generator.h"
#include "platform/Screen.h"
#include "progress/GameVisit.h"
#include "puzzle/Mascot.h"
#include "puzzle/Spots.h"
#include "puzzle/Stage.h"
#include "ui/ShortMessage.h"

namespace oskelund {

class StatisticsSink;

// Drives Services::visit from puzzle to puzzle: shows each, speaks it, reacts to the drops, records the
// solution and times the transitions.
class Play : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The puzzle screen owns the play")
    Q_PROPERTY(oskelund::Stage* stage READ stage CONSTANT)
    Q_PROPERTY(oskelund::Mascot* mascot READ mascot CONSTANT)
    Q_PROPERTY(oskelund::ShortMessage* message READ message CONSTANT)
    Q_PROPERTY(QRectF menuSpot READ menuSpot NOTIFY changed)
    Q_PROPERTY(QRectF repeatSpot READ repeatSpot NOTIFY changed)
    Q_PROPERTY(QRectF mascotSpot READ mascotSpot NOTIFY changed)
    Q_PROPERTY(QString levelLine READ levelLine NOTIFY changed)
    Q_PROPERTY(int starCount READ starCount NOTIFY changed)
    Q_PROPERTY(int starsEarned READ starsEarned NOTIFY changed)
    Q_PROPERTY(bool canRepeat READ canRepeat NOTIFY changed)
    Q_PROPERTY(bool canSolve READ canSolve NOTIFY changed)
    Q_PROPERTY(bool dimmed READ dimmed NOTIFY changed)
    Q_PROPERTY(int transitionEffect READ transitionEffect NOTIFY changed)
    Q_PROPERTY(QString report READ report NOTIFY changed)

public:
    // `statistics` is null while none are collected.
    Play(Screen& screen, StatisticsSink* statistics);

    // Shows the puzzle at which the visit stands. If the package cannot supply a solvable one, it says so
    // and leaves.
    void showPuzzle();
    void repeatInstruction();
    void solve();
    // To the screen that the visit was begun from.
    void leave();
    void leaveFor(QStringView screen);

    // The pointer, in stage pixels. press() says whether it met a piece.
    bool press(QPointF point);
    void move(QPointF point);
    void release();
    void cancelDrag();

    GameVisit& visit() const { return m_services.visit.value(); }
    // Null if none could be shown.
    const LivePuzzle* puzzle() const { return m_puzzle.get(); }
    bool inPlay() const { return m_phase == Phase::Speaking || m_phase == Phase::Thinking; }
    QString sceneName() const;

    Stage* stage() { return &m_stage; }
    Mascot* mascot() { return &m_mascot; }
    ShortMessage* message() { return &m_message; }
    QRectF menuSpot() const { return m_spots.menuButton; }
    QRectF repeatSpot() const { return m_spots.repeatButton; }
    QRectF mascotSpot() const { return m_spots.mascot; }
    QString levelLine() const;
    int starCount() const { return visit().puzzleCount(); }
    int starsEarned() const { return m_starsEarned; }
    bool canRepeat() const { return m_phase == Phase::Thinking; }
    bool canSolve() const { return inPlay() && m_solveResting == 0; }
    bool dimmed() const { return m_phase == Phase::Dimmed; }
    // 1 to 10 while the end of the game is celebrated, otherwise 0.
    int transitionEffect() const { return m_transitionEffect; }
    // What to congratulate on, if anything.
    QString report() const;

signals:
    void changed();

private:
    enum class Phase { Speaking, Thinking, Solved, Dimmed };

    void enter(Phase phase);
    void prepareNextPuzzle();
    void buildPuzzle();
    PuzzleContext context() const;
    void speak(bool firstOfVisit);
    void finishSpeaking();
    void reportMissingClip(const QString& name);
    void reactTo(Drop drop);
    void complete();
    void record();
    void restSolveButton();
    void lightStar();
    void dim();
    void celebrate();
    void praise();
    void saveSceneStatus();
    void playIfSoundOn(const char* effect);

    Screen& m_screen;
    Services& m_services;
    Timers& m_timers;
    StatisticsSink* m_statistics;

    std::unique_ptr<LivePuzzle> m_puzzle;
    std::optional<Puzzle> m_next;
    Stage m_stage;
    Mascot m_mascot;
    ShortMessage m_message;
    Spots m_spots;

    Phase m_phase = Phase::Solved;
    Timers::Id m_speaking = 0;
    Timers::Id m_solveResting = 0;
    int m_shownLevel = 1;
    int m_starsEarned = 0;
    int m_transitionEffect = 0;
};

} // namespace oskelund
