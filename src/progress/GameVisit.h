#pragma once

#include "progress/StarWindow.h"
#include "storage/StoredScenes.h"

namespace oskelund {

// One sitting at one game: a handful of puzzles from the daily path, or the caregivers' tour of it.
// Beginning one stores nothing. The preferences and the scenes must outlive it.
class GameVisit {
public:
    // Plays the step of the daily path that the preferences hold at this moment. If `previous` is this
    // student's visit to the same game, left half-way, its solved puzzles count towards the new one.
    static GameVisit begin(Student student, const Game& game, const StoredScenes& scenes,
                           const GameVisit* previous = nullptr);
    // One puzzle at each of the game's tour levels. The student's progress is left alone.
    static GameVisit beginTour(Student student, const Game& game, const StoredScenes& scenes);

    const Student& student() const { return m_student; }
    const Game& game() const { return *m_game; }
    bool isTour() const { return m_tour; }

    int level() const { return m_level; }
    // What there is to congratulate on at the end: never negative, and 0 in a tour.
    int levelsGained() const;

    int puzzleCount() const { return m_puzzleCount; }
    // Also the step of a tour. It equals puzzleCount() at the end of the game.
    int puzzlesSolved() const { return m_puzzlesSolved; }
    bool isEndOfGame() const { return m_puzzlesSolved >= m_puzzleCount; }
    // Nothing was solved since the visit began or resumed, or since the level changed.
    bool isFirstInLevel() const { return m_firstInLevel; }

    // Whether the mascot reacts and praises. Games whose puzzles follow in quick succession go without.
    bool playsEncouragement() const;

    // Stores all that a solved puzzle changes, in one transaction, and moves on: afterwards the level and
    // the scene are those of the next puzzle. On Error, neither the visit nor the preferences have changed.
    void recordSolvedPuzzle(int stars, const QDateTime& now);

    // The bundle that holds this level's puzzles.
    int bundle() const;
    // Null in a generated game, or if the package has no scene for this level.
    const StoredScene* scene() const;
    int sceneIndex() const { return m_sceneIndex; }
    // Forwards or backwards, wrapping around.
    void moveScenes(int step) { moveToScene(m_sceneIndex + step); }

    // For the developer's walk through all levels. Stores nothing.
    void jumpToLevel(int level);

private:
    GameVisit(Student student, const Game& game, const StoredScenes& scenes);

    void countPuzzle(const QDateTime& now);
    bool adaptLevel(int stars, QDate today);
    void finishGame(QDate today);
    void advanceInGame(int stars, const QDateTime& now);
    void advanceInTour();

    void enterLevel(int level);
    void enterTourStep();
    void moveToScene(int index);
    int sceneCount() const;

    Student m_student;
    const Game* m_game;
    const StoredScenes* m_scenes;
    bool m_tour = false;
    int m_gameStep = 0;
    int m_level = 1;
    int m_beginningLevel = 1;
    int m_puzzleCount = 0;
    int m_puzzlesSolved = 0;
    bool m_firstInLevel = true;
    int m_sceneIndex = 0;
};

} // namespace oskelund
