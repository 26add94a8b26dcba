/*
 * Checks how a student is set up at the start and the scores and rules that build on levels. A
 * start set selects games and writes levels, visit lengths and the length of the path. The three
 * startBy functions choose a set from the registered difficulty, age or arithmetic skill. The
 * other tests cover scores, learned words and retirement, each on preferences of its own where it
 * needs them.
 */
#include "progress/StartSets.h"

#include "progress/LevelRule.h"
#include "progress/Scores.h"

#include <gtest/gtest.h>

namespace oskelund {
namespace {

using enum StartSet;

const auto& games = catalogue();

TEST(StartSets, SelectTheirGamesLevelsAndPuzzlesForOneStudentOnly)
{
    // Set, games selected, length of the path, and the level and puzzles of the language game.
    const std::vector<std::tuple<StartSet, size_t, int, int, int>> cases = {
        {A, 41, 8, 103, 5}, {B, 50, 12, 180, 5}, {C, 55, 12, 180, 20}, {D, 54, 12, 180, 20}};
    for (const auto& [set, selected, pathLength, level, puzzles] : cases) {
        Preferences preferences;
        const Student student(preferences, 2);
        applyStartSet(student, set);

        // Reads by the literal stored name rather than through keys, so a renamed key fails here.
        const auto stored = [&](const char* name) { return preferences.get(Key<int>{name}); };
        EXPECT_EQ(student.games(Selection::Selected).size(), selected);
        EXPECT_EQ(stored("student2_AppDifficultyLevel"), int(set));
        EXPECT_EQ(stored("student2_nGamesBeforePlay"), pathLength);
        EXPECT_EQ(stored("student2_LevelInGame3016"), level);
        EXPECT_EQ(stored("student2_NumPuzzlesInGame3016"), puzzles);
        EXPECT_EQ(stored("student2_LevelInGame3053"), 100);
        // Every stored name carries this student's prefix, so nothing was written for another
        // student or for the app as a whole.
        EXPECT_EQ(preferences.names().filter("student2_"), preferences.names());
    }
}

TEST(StartSets, LowerNothingAndBringNoRetiredGameBack)
{
    Preferences preferences;
    Student student(preferences, 0);
    // Set A has a path of 8, so the 10 stored here has to survive.
    student.set(keys::gamesBeforePlay, 10);
    student.set(keys::level(games[2]), 45);
    student.set(keys::puzzlesPerVisit(games[2]), 15);
    student.set(keys::selection(games[2]), Selection::Retired);
    student.set(keys::selection(games[14]), Selection::Selected);

    applyStartSet(student, A);
    EXPECT_EQ(student.get(keys::gamesBeforePlay), 10);
    EXPECT_EQ(student.level(games[2]), 45);
    EXPECT_EQ(student.puzzlesPerVisit(games[2]), 15);
    // The retired game loses its Retired mark but isn't selected again.
    EXPECT_EQ(student.get(keys::selection(games[2])), Selection::NotSelected);
    EXPECT_EQ(student.get(keys::selection(games[14])), Selection::Selected);
}

TEST(StartSets, FollowTheRegistration)
{
    Preferences preferences;
    Student student(preferences, 0);
    // The same student is used throughout, so each call has to replace the set that the one before
    // it stored.
    for (const auto& [choice, set] : {std::pair(1, C), {2, B}, {3, A}, {0, A}}) {
        preferences.set(keys::startingDifficulty, choice);
        startByDifficulty(student);
        EXPECT_EQ(student.get(keys::startSet), set) << choice;
    }
    const QDateTime now({2026, 3, 7}, {9, 0});
    // Age is counted in days, with B from 1825 (5 × 365) and C from 2555 (7 × 365). Leap days are
    // not allowed for, so a bound is passed a day or two before the birthday.
    for (const auto& [days, set] : {std::pair(1824, A), {1825, B}, {2554, B}, {2555, C}}) {
        student.set(keys::birthDate, shortDateString(now.date().addDays(-days)));
        startByAge(student, now);
        EXPECT_EQ(student.get(keys::startSet), set) << days;
    }
    // Unlike a start set on its own, the skill can lower the math level, here from 320 to 103 and
    // then to 1. Skill 11 has to come last, because the error1 entry it leaves stays in the shared
    // preferences.
    for (const auto& [skill, set, level] : {std::tuple(10, D, 320), {4, C, 103}, {1, A, 1}, {11, A, 83}}) {
        preferences.set(keys::arithmeticSkill, skill);
        startByArithmeticSkill(student);
        EXPECT_EQ(student.get(keys::startSet), set) << skill;
        EXPECT_EQ(student.level(games[12]), level);
        EXPECT_EQ(preferences.has(Key<QString>{"error1"}), skill == 11);
    }
}

TEST(Scores, AchievementAveragesAllGames)
{
    Preferences preferences;
    Student student(preferences, 0);
    EXPECT_EQ(achievementScore(student), 3);
    applyStartSet(student, A);
    EXPECT_EQ(achievementScore(student), 21);

    // Level 1000 is beyond the last level of some games, yet the score stops at 100.
    for (const Game& game : games)
        student.set(keys::level(game), 1000);
    EXPECT_EQ(achievementScore(student), 100);
    EXPECT_EQ(gamesPastMidLevel(student), gameCount);
}

TEST(Scores, DailyProgressRunsFromTwentyToAHundred)
{
    // The score grows from 20 by 80 over the whole path: one step of 12 gives 26.67, kept as 26.
    // Steps below zero or beyond the path are held at the ends, and an empty path gives 20 instead
    // of a division by zero.
    for (const auto& [steps, pathLength, score] :
         {std::tuple(-2, 12, 20), {0, 12, 20}, {1, 12, 26}, {3, 12, 40}, {15, 12, 100}, {3, 0, 20}})
        EXPECT_EQ(dailyProgressScore(steps, pathLength), score) << steps << " of " << pathLength;
}

TEST(Student, LearnedWordsFollowTheVocabularyLevels)
{
    Preferences preferences;
    Student student(preferences, 0);
    // Both counts start at five. Animals grows from level 17 and family from 41; family stays at
    // nine from 104 on while animals goes further.
    for (const auto& [level, animals, family] : {std::tuple(0, 5, 5),
                                                 {16, 5, 5},
                                                 {17, 6, 5},
                                                 {40, 8, 5},
                                                 {41, 9, 6},
                                                 {64, 11, 8},
                                                 {104, 15, 9},
                                                 {120, 17, 9},
                                                 {121, 18, 9}}) {
        student.set(keys::level(games[48]), level);
        student.set(keys::level(games[50]), level);
        EXPECT_EQ(student.learnedAnimals(), animals) << level;
        EXPECT_EQ(student.learnedFamily(), family) << level;
    }
}

TEST(Retirement, WaitsUntilAFullPathOfOtherGamesRemains)
{
    Preferences preferences;
    Student student(preferences, 0);
    // Retiring one of these twelve would leave eleven, so nothing happens yet. The request has to
    // stay stored, since the second call acts on it without it being set again.
    for (int index = 0; index < 12; ++index)
        student.set(keys::selection(games[index]), Selection::Selected);
    student.set(keys::gameToRetire, 0);
    retireMasteredGame(student);
    EXPECT_TRUE(student.games(Selection::Retired).empty());

    student.set(keys::selection(games[12]), Selection::Selected);
    retireMasteredGame(student);
    EXPECT_EQ(student.games(Selection::Retired), std::vector{0});
    EXPECT_FALSE(student.has(keys::gameToRetire));
}

} // namespace
} // namespace oskelund
