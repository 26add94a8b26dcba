#include "progress/FirstStart.h"

#include <gtest/gtest.h>

namespace oskelund {
namespace {

TEST(FirstStart, AsksTheLanguageThenTheDifficultyUnlessTheTipsWereRead)
{
    Preferences preferences;
    FirstStart firstStart(preferences);
    EXPECT_EQ(firstStart.next(false), FirstStart::Step::Language);
    preferences.set(keys::homeTipsFinished, 1);
    EXPECT_EQ(firstStart.next(false), FirstStart::Step::StartingDifficulty);
    preferences.remove(keys::homeTipsFinished);
    firstStart.chooseLanguage("DE");
    EXPECT_EQ(preferences.get(keys::appLanguage), "DE");
    EXPECT_EQ(firstStart.next(false), FirstStart::Step::StartingDifficulty);
    firstStart.chooseStartingDifficulty(Student(preferences, 0), 2);
    EXPECT_EQ(Student(preferences, 0).get(keys::startSet), StartSet::B);
    EXPECT_EQ(firstStart.next(false), FirstStart::Step::Done);
}

// Between the language and the difficulty, until the restore screen was left; never once set up.
TEST(FirstStart, OffersTheRestoreOnceBeforeTheDifficulty)
{
    Preferences preferences;
    FirstStart firstStart(preferences);
    EXPECT_EQ(firstStart.next(true), FirstStart::Step::Language);
    firstStart.chooseLanguage("EN");
    EXPECT_EQ(firstStart.next(true), FirstStart::Step::Restore);
    firstStart.leaveRestoreScreen("family@example.org", {2026, 5, 4});
    EXPECT_EQ(firstStart.next(true), FirstStart::Step::StartingDifficulty);

    EXPECT_EQ(preferences.get(keys::registrationEmail), "family@example.org");
    EXPECT_EQ(preferences.get(keys::registrationDate), "5/4/2026");

    Preferences used;
    FirstStart(used).chooseLanguage("EN");
    FirstStart(used).chooseStartingDifficulty(Student(used, 0), 1);
    EXPECT_EQ(FirstStart(used).next(true), FirstStart::Step::Done);
}

// A registration date and address that a backup brought back stay as they were when the screen is left, and
// leaving it with no address keeps the one stored.
TEST(FirstStart, LeavingTheRestoreScreenKeepsTheRegistrationItFinds)
{
    Preferences preferences;
    preferences.set(keys::registrationDate, "3/14/2025");
    preferences.set(keys::registrationEmail, "restored@example.org");
    FirstStart(preferences).leaveRestoreScreen("  ", {2026, 12, 30});
    EXPECT_EQ(preferences.get(keys::registrationDate), "3/14/2025");
    EXPECT_EQ(preferences.get(keys::registrationEmail), "restored@example.org");
    EXPECT_TRUE(preferences.has(keys::restoreScreenShown));
}

// A backup of an installation that never chose a difficulty brings a start set of none, and its levels:
// the difficulty chosen afterwards raises none of them.
TEST(FirstStart, TheDifficultyChosenAfterARestoreKeepsTheRestoredLevels)
{
    const Game& game = catalogue()[0];
    Preferences preferences;
    Student first(preferences, 0);
    first.set(keys::startSet, StartSet(0));
    first.set(keys::level(game), 0);
    FirstStart(preferences).adoptRestore("family@example.org");
    ASSERT_FALSE(preferences.has(keys::startingDifficulty));

    FirstStart(preferences).chooseStartingDifficulty(first, 1);
    EXPECT_EQ(preferences.get(keys::startingDifficulty), 1);
    EXPECT_EQ(first.get(keys::level(game)), 0);
    EXPECT_EQ(int(first.get(keys::startSet)), 0);

    Student second(preferences, 1);
    FirstStart(preferences).chooseStartingDifficulty(second, 1);
    EXPECT_GT(second.get(keys::level(game)), 0) << "a new student still gets the start set";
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
