#pragma once

#include "progress/GameVisit.h"

namespace oskelund {

class Random;

// True on a new day, and on the same day after a long break that followed a play time. A clock that was set
// back starts no new session.
bool needsNewSession(const Student& student, const QDateTime& now);

// Play times note their activity for the device, puzzles theirs for the student; a session's break is counted
// from the later.
void notePlayTimeActivity(Preferences& preferences, const QDateTime& now);

// True when a play time that stays open, such as the colouring book, is come back to on another day than the
// session's, after a long break since its last activity: it then closes for a new session. Its minutes are
// counted from the midnight of the session's day.
bool playTimeOutlivedSession(const Preferences& preferences, const QDateTime& now);

// The games of a path of `length` steps, from the indexes in `selected`: ascending and not empty.
std::vector<int> chooseGames(const std::vector<int>& selected, int length, Random& random);

// The games of the running session and how far they have been played, as the preferences held them when it
// was opened. All students of a device share the stored path.
class DailyPath {
public:
    struct Occasion {
        QDate today;
        bool newSession = false;
        std::vector<int> knownSelection; // what selection() was last time; empty after a launch
    };

    // A new session gets a new path and starts at its first step. A selection with a game added, or a longer
    // session, gets a new path too, but keeps its step and the games of the steps before it. A game that left
    // the selection only gives up its steps ahead: the path stays as it was shown. One transaction.
    static DailyPath open(Student student, const Occasion& occasion, Random& random);

    int length() const { return int(m_games.size()); }
    const std::vector<int>& games() const { return m_games; }
    const Game& game(int step) const { return catalogue()[m_games[step]]; }
    const std::vector<int>& selection() const { return m_selection; }
    bool isNew() const { return m_new; }

    // A step of the path unless it is completed.
    int currentStep() const { return m_step; }
    bool isCompleted() const { return m_completed; }
    bool isDone(int step) const { return m_completed || step < m_step; }
    // Only the current step, until all are done and may be played again.
    bool canPlay(int step) const;
    bool hasPlayTimeLeft() const;

    GameVisit beginStep(int step, const StoredScenes& scenes, const GameVisit* previous);

private:
    explicit DailyPath(Student student) : m_student(student) {}

    void loadSelection();
    bool loadGames(int length);
    std::vector<int> playedGames() const;
    bool replaceDropped(Random& random);
    void storeGames();
    void beginSession(QDate today);
    void resumeSession(QDate today);

    Student m_student;
    std::vector<int> m_selection;
    std::vector<int> m_games;
    int m_step = 0;
    bool m_completed = false;
    bool m_new = false;
};

} // namespace oskelund
