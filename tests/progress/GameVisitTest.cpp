/*
 * Plays games puzzle by puzzle and checks the levels, scenes and preferences that come out. The
 * fixture holds one Preferences, a Student that writes into it and the stored scenes; play()
 * begins a visit for that student and solve() records the star counts one after another. What one
 * visit stores is what the next starts from, so the order of the play() calls within a test
 * matters. Two tests also open a database file, to see a failed write and what has reached the
 * file itself.
 */
#include "progress/GameVisit.h"

#include "storage/Files.h"
#include "support/Error.h"
#include "testing/FullDisk.h"
#include "testing/Printing.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace oskelund {
namespace {

const Game& shapes = catalogue()[0];
const Game& cars = catalogue()[2];
const Game& toys = catalogue()[3];
const Game& language = catalogue()[8];
const Game& math = catalogue()[12];
const Game& animals = catalogue()[48];
const Game& sorting = catalogue()[52];

// Enough to finish a visit to shapes or toys while puzzlesPerVisit is not set; four puzzles leave
// it unfinished.
const std::vector<int> perfect = {5, 5, 5, 5, 5};

// Ten for each level, named like "1003/0".
StoredScenes shapeScenes()
{
    std::vector<StoredScene> scenes;
    for (int bundle = 1001; bundle <= 1029; ++bundle) {
        for (int i = 0; i < 10; ++i)
            scenes.push_back(
                {.name = QString("%1/%2").arg(bundle).arg(i), .bundle = QString::number(bundle)});
    }
    return StoredScenes(scenes);
}

void solve(GameVisit& visit, const std::vector<int>& stars)
{
    // Expected values depend on this fixed moment: 20260307 starts the history entries, and 9:30
    // is stored as minute 570.
    for (const int count : stars)
        visit.recordSolvedPuzzle(count, QDateTime({2026, 3, 7}, {9, 30}));
}

// "name=value" for every preference.
QStringList contents(const Preferences& preferences)
{
    QStringList lines;
    for (const QString& name : preferences.names())
        lines << name + '=' + QVariant::fromStdVariant(*preferences.value(name)).toString();
    return lines;
}

class GameVisitTest : public testing::Test {
protected:
    GameVisit play(const Game& game, const std::vector<int>& stars = {})
    {
        GameVisit visit = GameVisit::begin(student, game, scenes);
        solve(visit, stars);
        return visit;
    }

    // The next index in the same preferences: the student's own keys start out empty, while keys
    // that belong to no student keep their values.
    void freshStudent() { student = Student(preferences, student.index() + 1); }

    Preferences preferences;
    // Constructed from preferences, so it has to be declared after it.
    Student student{preferences, 0};
    StoredScenes scenes = shapeScenes();
};

TEST_F(GameVisitTest, AGamesOwnStarsDecideItsLevel)
{
    struct Case {
        int from;
        std::vector<int> stars;
        int to, performance, dayChange;
    };
    // Performance is a percentage over ten puzzles, where those not yet played count as five
    // stars. Five puzzles of 5, 5, 5, 4, 4 give (25 + 23) / 50 = 96. The level rises at 94, holds
    // at 92 and 78, and falls at 76. At level 1 a poor visit lowers neither the level nor the
    // day's change, but at level 50 a perfect one still adds 1 to the day's change though the
    // level stays.
    const std::vector<Case> cases = {
        {4, {5, 5, 5, 4, 4}, 5, 96, 1}, {4, {5, 5, 4, 4, 4}, 5, 94, 1},  {4, {5, 5, 4, 4, 3}, 4, 92, 0},
        {4, {3, 3, 3, 3, 2}, 4, 78, 0}, {4, {3, 3, 3, 2, 2}, 3, 76, -1}, {1, {1, 1, 1, 1, 1}, 1, 60, 0},
        {50, perfect, 50, 100, 1},
    };
    for (const bool afterAnotherGame : {false, true}) {
        for (const auto& [from, stars, to, performance, dayChange] : cases) {
            SCOPED_TRACE(testing::PrintToString(stars));
            freshStudent();
            // Poor stars in toys must leave all the expectations below as they are, including the
            // day's level change.
            if (afterAnotherGame)
                play(toys, {1, 1, 1, 1, 1});
            student.set(keys::level(cars), from);

            const GameVisit visit = play(cars, stars);
            EXPECT_EQ(visit.level(), to);
            EXPECT_EQ(visit.levelsGained(), to > from ? 1 : 0);
            EXPECT_EQ(visit.isFirstInLevel(), to != from);
            EXPECT_EQ(student.level(cars), to);
            EXPECT_EQ(student.get(keys::performanceHistory(cars)),
                      "," + QString("20260307%1").arg(performance));
            EXPECT_EQ(student.get(keys::sessionLevelChange), dayChange);
        }
    }
}

// The ten-puzzle window outlives both. Five twos beside five assumed fives make 35 of 50, or 70,
// and the level falls to 3. The perfect visit that follows still has those twos in its window, so
// it is 70 again and falls to 2. Only the next one sees ten fives and rises.
TEST_F(GameVisitTest, StarsSurviveAChangeOfLevelAndTheEndOfAVisit)
{
    student.set(keys::level(cars), 4);
    EXPECT_EQ(play(cars, {2, 2, 2, 2, 2}).level(), 3);
    EXPECT_EQ(play(cars, perfect).level(), 2);
    EXPECT_EQ(play(cars, perfect).level(), 3);
}

TEST_F(GameVisitTest, WhenTheLevelIsDecided)
{
    // The level after each of seven puzzles, in a game with three undecided puzzles behind it.
    const std::vector<std::tuple<const Game*, int, std::vector<int>>> cases = {
        {&cars, 5, {1, 1, 1, 1, 2, 2, 2}},
        {&language, 5, {1, 2, 2, 2, 2, 2, 3}},
        {&math, 5, {1, 2, 2, 2, 2, 2, 3}},
        {&sorting, 1, {1, 1, 1, 1, 2, 2, 2}},
    };
    // Cars and sorting decide at the fifth puzzle of the visit, whatever was left before. Language
    // and math count the three earlier puzzles, so they decide at the second (3 + 2) and again at
    // the seventh. Sorting rises even on one star a puzzle.
    for (const auto& [game, stars, expected] : cases) {
        student.set(keys::puzzlesPerVisit(*game), 7);
        play(*game, {stars, stars, stars});
        // No earlier visit is passed in, so this one starts at puzzle 0 instead of resuming the
        // three.
        GameVisit visit = play(*game);
        std::vector<int> levels;
        while (!visit.isEndOfGame()) {
            solve(visit, {stars});
            levels.push_back(visit.level());
        }
        EXPECT_EQ(levels, expected) << game->name;
    }
}

TEST_F(GameVisitTest, AFinishedGameStoresExactlyThis)
{
    preferences.set(keys::currentStudent, 3);
    preferences.set(keys::currentGameStep, 5);
    // Replaces the fixture's student, so that play() writes under the student3_ prefix.
    student = Student::current(preferences);
    play(shapes, {5, 5, 5, 4, 4});

    // The whole store is compared, so a key too many fails like a key too few. History entries are
    // the date followed by a value: 202603072 is level 2 and 2026030796 is performance 96. The
    // last solved scene is 4 because the five puzzles used scenes 0 to 4 of level 1.
    QStringList expected = {
        "CurrentStudent=3",
        "TotalNumberOfSolvedPuzzles=5",
        "currentGameStep=6",
        "todayAllGamesCompleted=1",
        "student3_CurrentSessionProgressScore=33",
        "student3_GameHistory1000=,202603072",
        "student3_LastActivityCompletedTime_InMinutesFromMidnight=570",
        "student3_LastPuzzleSolvedInStaticBundle_Level1000_1=4",
        "student3_LevelBeforeGameHistory1000=1",
        "student3_LevelInGame1000=2",
        "student3_NumGamesFinishedOnDate=,202603071",
        "student3_NumPuzzlesSolvedOnDate1000=,202603075",
        "student3_NumSolvedPuzzles=5",
        "student3_PerformanceHistory1000=,2026030796",
        "student3_last10PuzzlesCounter1000=0",
        "student3_sessionCumulativeLevelChangeInAllGames=1",
    };
    // The two fours end up in the last two slots; the other eight hold a five, played or not.
    for (int slot = 0; slot < 10; ++slot)
        expected << QString("student3_last10PuzzlesPerformance1000_%1=%2").arg(slot).arg(slot < 8 ? 5 : 4);
    // The slot lines were appended at the end, and the lists are compared in order.
    expected.sort();
    EXPECT_EQ(contents(preferences), expected);

    // The level that the history begins at is noted once.
    play(shapes, perfect);
    EXPECT_EQ(student.get(keys::levelBeforeHistory(shapes)), 1);
}

TEST_F(GameVisitTest, TheDayIsDoneWithItsLastGame)
{
    student.set(keys::gamesBeforePlay, 2);
    play(cars, perfect);
    // One puzzle short, so this visit doesn't count as the second game, and the one after it
    // starts again from nothing.
    play(toys, {5, 5, 5, 5});
    EXPECT_FALSE(preferences.get(keys::todayAllGamesCompleted));
    play(toys, perfect);
    EXPECT_TRUE(preferences.get(keys::todayAllGamesCompleted));
}

// The first visit reaches level 50, the second stays there without a request, and the third stores
// one. The key holds the game's index.
TEST_F(GameVisitTest, AGameAsksToRetireOnceMasteredAtItsLastLevel)
{
    student.set(keys::level(cars), 49);
    play(cars, perfect);
    play(cars, perfect);
    EXPECT_FALSE(student.has(keys::gameToRetire));
    play(cars, perfect);
    EXPECT_EQ(student.get(keys::gameToRetire), cars.index);
}

TEST_F(GameVisitTest, OnlyTheSameStudentsUnfinishedVisitToTheSameGameResumes)
{
    student.set(keys::puzzlesPerVisit(cars), 10);
    const GameVisit left = play(cars, {5, 5, 5, 5, 5, 5, 5});
    const GameVisit finished = play(toys, perfect);
    GameVisit tour = GameVisit::beginTour(student, cars, scenes);
    solve(tour, {5, 5});

    // Takes student by reference, so that the last check sees the new student from freshStudent().
    const auto resumedAt = [&](const Game& game, const GameVisit& previous) {
        return GameVisit::begin(student, game, scenes, &previous).puzzlesSolved();
    };
    EXPECT_EQ(resumedAt(cars, left), 7);
    EXPECT_EQ(resumedAt(toys, left), 0);
    EXPECT_EQ(resumedAt(toys, finished), 0);
    EXPECT_EQ(resumedAt(cars, tour), 0);
    student.set(keys::puzzlesPerVisit(cars), 5);
    // Seven solved puzzles no longer fit a visit of five, so it resumes at four and leaves one to
    // solve.
    EXPECT_EQ(resumedAt(cars, left), 4);
    freshStudent();
    EXPECT_EQ(resumedAt(cars, left), 0);
}

TEST_F(GameVisitTest, StoredScenesResumeAndWrapAroundWithinEachLevel)
{
    student.set(keys::level(shapes), 3);
    EXPECT_EQ(play(shapes).scene()->name, "1003/0");
    // The scene after the last solved one comes next, and 9 wraps to 0. A stored index outside 0
    // to 9 starts over at 0 rather than being wrapped: 40 would otherwise lead to 1.
    for (const auto& [lastSolved, scene] : {std::pair(4, 5), {9, 0}, {40, 0}, {-7, 0}, {8, 9}}) {
        student.set(keys::lastSolvedScene(shapes, 3), lastSolved);
        EXPECT_EQ(play(shapes).sceneIndex(), scene) << lastSolved;
    }

    // Each level remembers its own scene. The loop left level 3 at 8, so the visit opens at 9 and
    // its first puzzle wraps to 0. The fifth perfect puzzle raises the level to 4, where 6 was
    // solved last and 7 follows.
    student.set(keys::lastSolvedScene(shapes, 4), 6);
    GameVisit visit = play(shapes, {5});
    EXPECT_EQ(visit.scene()->name, "1003/0");
    visit.moveScenes(-1);
    EXPECT_EQ(visit.scene()->name, "1003/9");
    solve(visit, {5, 5, 5, 5});
    EXPECT_EQ(visit.scene()->name, "1004/7");
    EXPECT_EQ(play(cars).scene(), nullptr);
}

// The scene index runs on from 0 to 4 while the level jumps between 1, 15, 23, 3 and 25. The
// finished mark may appear only after the fifth puzzle, and none of the stored keys has a student
// prefix.
TEST_F(GameVisitTest, ATourShowsItsFiveLevelsAndLeavesTheStudentAlone)
{
    freshStudent();
    GameVisit tour = GameVisit::beginTour(student, shapes, scenes);
    QStringList shown;
    while (!tour.isEndOfGame()) {
        EXPECT_FALSE(preferences.has(keys::gameTourFinished(shapes)));
        shown << tour.scene()->name;
        solve(tour, {1});
    }
    EXPECT_EQ(shown, (QStringList{"1001/0", "1015/1", "1023/2", "1003/3", "1025/4"}));
    EXPECT_EQ(tour.levelsGained(), 0);
    EXPECT_EQ(contents(preferences),
              (QStringList{"GameTourFinished1000=1", "ParentsTourFinished=1", "ParentsTourStarted=1"}));
}

TEST_F(GameVisitTest, PraiseDependsOnGameLevelAndSetting)
{
    for (const auto& [game, level, praised] : {std::tuple(&cars, 1, true),
                                               {&animals, 140, false},
                                               {&language, 213, false},
                                               {&language, 214, true},
                                               {&math, 67, false},
                                               {&math, 68, true}}) {
        student.set(keys::level(*game), level);
        EXPECT_EQ(play(*game).playsEncouragement(), praised) << game->name << ", level " << level;
    }
    // Cars was praised at this same level in the loop, so the setting alone silences it.
    preferences.set(keys::mascotReactions, MascotReactions::None);
    EXPECT_FALSE(play(cars).playsEncouragement());
}

// The fifth puzzle would finish the game and write many keys at once. When that write fails,
// neither the store nor the visit in memory may move on, so that the same puzzle can be solved
// again.
TEST_F(GameVisitTest, APuzzleThatCannotBeSavedChangesNothing)
{
    const QTemporaryDir folder;
    Preferences onDisk(folder.filePath("preferences.sqlite"));
    GameVisit visit = GameVisit::begin(Student(onDisk, 0), shapes, scenes);
    solve(visit, {5, 5, 5, 5});
    const QStringList before = contents(onDisk);
    {
        const test::FullDisk full;
        EXPECT_THROW(solve(visit, {5}), Error);
    }
    EXPECT_EQ(contents(onDisk), before);
    EXPECT_EQ(visit.puzzlesSolved(), 4);
    EXPECT_EQ(visit.scene()->name, "1001/4");

    solve(visit, {5});
    play(shapes, perfect);
    // Both students have index 0, so the key names match. Equal contents show that the failed
    // attempt was not counted on top of the successful one.
    EXPECT_EQ(contents(onDisk), contents(preferences));
}

TEST_F(GameVisitTest, TheFileAloneHoldsEveryFinishedVisit)
{
    const QTemporaryDir folder;
    Preferences onDisk(folder.filePath("preferences.sqlite"));
    GameVisit visit = GameVisit::begin(Student(onDisk, 0), shapes, scenes);
    solve(visit, perfect);
    // The check below is about finished visits only. The database stays open while its file is
    // copied, so closing it can't be what completes the file.
    ASSERT_TRUE(visit.isEndOfGame());
    // As a backup tool that copies the file without its log would find it.
    writeFileAtomically(folder.filePath("copy.sqlite"), readFile(folder.filePath("preferences.sqlite")));
    EXPECT_EQ(contents(Preferences(folder.filePath("copy.sqlite"))), contents(onDisk));
}

} // namespace
} // namespace oskelund
