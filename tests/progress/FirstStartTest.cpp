#include "progress/FirstStart.h"

#include <gtest/gtest.h>

namespace oskelund {
namespace {

TEST(FirstStart, AsksTheLanguageThenTheDifficultyUnlessTheTipsWereRead)
{
    Preferences preferences;
    FirstStart firstStart(preferences);
    EXPECT_EQ(firstStart.next(), FirstStart::Step::Language);
    preferences.set(keys::homeTipsFinished, 1);
    EXPECT_EQ(firstStart.next(), FirstStart::Step::StartingDifficulty);
    preferences.remove(keys::homeTipsFinished);
    firstStart.chooseLanguage("DE");
    EXPECT_EQ(preferences.get(keys::appLanguage), "DE");
    EXPECT_EQ(firstStart.next(), FirstStart::Step::StartingDifficulty);
    firstStart.chooseStartingDifficulty(Student(preferences, 0), 2);
    EXPECT_EQ(Student(preferences, 0).get(keys::startSet), StartSet::B);
    EXPECT_TRUE(firstStart.isSetUp());
}

// A restored start set answers the difficulty, so that first start applies none over the restored levels.
TEST(FirstStart, ARestoredStartSetStandsForTheStartingDifficulty)
{
    // The restored set of the first student, the difficulty stored before, and after.
    const std::vector<std::tuple<std::optional<int>, std::optional<int>, std::optional<int>>> cases = {
        {1, {}, 3}, {2, {}, 2}, {3, {}, 1}, {4, {}, 1}, {1, 1, 1}, {{}, {}, {}}, {0, {}, {}},
    };
    for (const auto& [set, before, after] : cases) {
        Preferences preferences;
        if (set)
            preferences.set(Key<int>{"AppDifficultyLevel"}, *set);
        if (before)
            preferences.set(keys::startingDifficulty, *before);
        FirstStart(preferences).adoptRestore("family@example.org");
        EXPECT_EQ(preferences.find(keys::startingDifficulty), after) << set.value_or(-1);
        EXPECT_EQ(preferences.get(keys::registrationEmail), "family@example.org");
        EXPECT_EQ(preferences.get(keys::totalSolvedPuzzles), 100);
        EXPECT_TRUE(preferences.get(keys::ageRegistered));
        EXPECT_FALSE(preferences.has(keys::languageChosen)) << "a backup holds no language";
    }
}

} // namespace
} // namespace oskelund
