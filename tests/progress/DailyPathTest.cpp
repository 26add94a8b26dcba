/*
 * Tests how a day's path of games is chosen, stored, resumed and repaired, and when a new session
 * begins. The first tests call chooseGames() and the session rules directly, with tables of cases.
 * Those on DailyPathTest open paths again and again over the same preferences, which carry the
 * state from one opening to the next, so the order of the steps in each test matters. Dates and
 * random seeds are fixed, so each run sees the same.
 */
#include "progress/DailyPath.h"

#include "support/Random.h"
#include "testing/Printing.h"

#include <gmock/gmock.h>

#include <set>

namespace oskelund {
namespace {

using Games = std::vector<int>;

// Stored session dates are text with the month first, so "3/7/2026" in the tables below is this
// day.
const QDate today(2026, 3, 7);

TEST(ChooseGames, RepeatsFewGamesInOrderAndOpensWithComprehension)
{
    // A short selection is repeated in order up to the length, and then the first 8 changes places
    // with the game in front. So {3, 8} for five steps gives 3, 8, 3, 8, 3 and then 8, 3, 3, 8, 3.
    const std::tuple<Games, int, Games> cases[] = {
        {{1, 2, 8, 9}, 4, {8, 2, 1, 9}},
        {{2, 8, 9}, 3, {8, 2, 9}},
        {{1, 5}, 4, {1, 5, 1, 5}},
        {{3, 8}, 5, {8, 3, 3, 8, 3}},
    };
    Random random(1);
    for (const auto& [selected, length, path] : cases)
        EXPECT_EQ(chooseGames(selected, length, random), path);
}

TEST(ChooseGames, ReservesPlacesForTheImportantGames)
{
    const Games many{1, 8, 12, 13, 14, 20, 30, 40};
    // The selection, the length, and how many of the games 12-14 the path must hold.
    const std::tuple<Games, int, int> cases[] = {
        {many, 1, 1},      {many, 2, 1},         {many, 3, 1},
        {many, 4, 2},      {many, 5, 3},         {many, 7, 3},
        {{1, 2, 3}, 2, 0}, {{12, 13, 14}, 2, 2}, {{1, 12, 13, 14}, 3, 3},
    };
    Random random(1);
    for (const auto& [selected, length, important] : cases) {
        // The choice is random, so each case is drawn many times; the rules must hold for every
        // draw.
        for (int round = 0; round < 30; ++round) {
            Games path = chooseGames(selected, length, random);
            SCOPED_TRACE(testing::PrintToString(path));
            // No case asks for more games than its selection has, so none may come twice.
            EXPECT_EQ(std::ssize(std::set(path.begin(), path.end())), length);
            EXPECT_THAT(path, testing::IsSubsetOf(selected));
            EXPECT_EQ(std::ranges::count_if(path, [](int game) { return game >= 12 && game <= 14; }),
                      important);
            // Game 8 must come first when drawn, which may break the order of the rest; only a
            // path without it has to be sorted.
            EXPECT_TRUE(std::ranges::count(path, 8) == 1 ? path[0] == 8 : std::ranges::is_sorted(path));
        }
    }
}

// The break counts from the later of the last puzzle and the last play time and must exceed 120
// minutes: 720 - 600 is not enough, 721 - 600 is. Without a finished play time even 1400 - 100
// minutes do not count, and a session dated after today is not due.
TEST(NeedsNewSession, OnALaterDayOrAfterALongBreakThatFollowedPlayTime)
{
    struct Case {
        const char* began;
        int playTimes;
        int lastPuzzle, lastPlayTime, now; // minutes from midnight
        bool due;
    };
    // clang-format off
    const Case cases[] = {
        {"",         0,   0,   0,   60, true},
        {"3/6/2026", 0,   0,   0,    0, true},
        {"3/8/2026", 0,   0,   0,  600, false},
        {"3/7/2026", 0, 100, 100, 1400, false},
        {"3/7/2026", 1, 600,   0,  720, false},
        {"3/7/2026", 1, 600,   0,  721, true},
        {"3/7/2026", 1, 300, 600,  720, false},
    };
    // clang-format on
    for (const auto& [began, playTimes, lastPuzzle, lastPlayTime, now, due] : cases) {
        Preferences preferences;
        Student student(preferences, 3);
        preferences.set(keys::sessionDate, began);
        preferences.set(keys::todayPlayTimeCompleted, playTimes);
        student.set(keys::lastActivityMinutes, lastPuzzle);
        // The play time's minutes are kept with student 0, whoever plays, while the puzzle's are
        // kept with the student, here number 3.
        Student(preferences, 0).set(keys::lastActivityMinutes, lastPlayTime);
        EXPECT_EQ(needsNewSession(student, {today, QTime(now / 60, now % 60)}), due) << began << ' ' << now;
    }
}

// A play time left open, such as the colouring book, is closed only when it is come back to on a later day
// and a long break after its last tap; the minutes run from the midnight of the session's day.
TEST(PlayTimeOutlivedSession, OnlyOnALaterDayAfterALongBreak)
{
    const QDateTime late(today, {23, 59});
    // When it was tapped, when it is come back to, and whether it closes. In the third case the
    // break is 1440 + 120 - 1439 = 121 minutes, the first value over the limit.
    const std::tuple<QDateTime, QDateTime, bool> cases[] = {
        {QDateTime(today, {8, 0}), late, false},             // the same day, however long
        {late, QDateTime(today.addDays(1), {1, 59}), false}, // 1440 + 119 - 1439 = 120 minutes
        {late, QDateTime(today.addDays(1), {2, 0}), true},
        {QDateTime(today, {8, 0}), QDateTime(today.addDays(-1), {23, 0}), false}, // the clock went back
    };
    for (const auto& [tapped, now, closes] : cases) {
        Preferences preferences;
        preferences.set(keys::sessionDate, shortDateString(today));
        notePlayTimeActivity(preferences, tapped);
        EXPECT_EQ(playTimeOutlivedSession(preferences, now), closes) << now.toString().toStdString();
    }
}

// The activity is noted without naming a student, yet it counts for student 2: from 10:00 to 12:00
// is 120 minutes, and one minute more makes a new session due.
TEST(NeedsNewSession, CountsFromThePlayTimesActivityForEveryStudent)
{
    Preferences preferences;
    preferences.set(keys::sessionDate, shortDateString(today));
    preferences.set(keys::todayPlayTimeCompleted, 1);
    notePlayTimeActivity(preferences, QDateTime(today, {10, 0}));
    EXPECT_FALSE(needsNewSession(Student(preferences, 2), QDateTime(today, {12, 0})));
    EXPECT_TRUE(needsNewSession(Student(preferences, 2), QDateTime(today, {12, 1})));
}

// At step 4 of 6, with ten games selected.
class DailyPathTest : public testing::Test {
protected:
    DailyPathTest()
    {
        for (int game = 20; game < 30; ++game)
            student.set(keys::selection(catalogue()[game]), Selection::Selected);
        // The new session has to be opened before the step is stored, since opening one sets the
        // step back to 0.
        morning = open({today, true}).games();
        preferences.set(keys::currentGameStep, 4);
    }

    // By default the opening is on the same day and starts no new session. The third value, when
    // given, is the selection known before, against which added and dropped games are told apart.
    DailyPath open(const DailyPath::Occasion& occasion = {today})
    {
        return DailyPath::open(student, occasion, random);
    }

    // Declared before the student, which is built from it.
    Preferences preferences;
    Student student{preferences, 0};
    Random random{1};
    Games morning;
};

TEST_F(DailyPathTest, ResumesAtItsStepWhichAloneCanBePlayed)
{
    const DailyPath path = open();
    // Opening again reads the stored games and draws no others, although the random source has
    // moved on.
    EXPECT_EQ(path.games(), morning);
    for (int step = 0; step < 6; ++step) {
        EXPECT_EQ(path.isDone(step), step < 4);
        EXPECT_EQ(path.canPlay(step), step == 4);
    }
}

TEST_F(DailyPathTest, KeepsTheStepWhenItMustBeMadeAgain)
{
    student.set(keys::gamesBeforePlay, 8);
    const DailyPath longer = open();
    EXPECT_EQ(longer.length(), 8);
    EXPECT_EQ(longer.currentStep(), 4);
    // The current step is 4, so the steps 0 to 3 are played, and these four games must survive
    // each change below.
    const auto played = [](const Games& games) { return Games(games.begin(), games.begin() + 4); };
    EXPECT_EQ(played(longer.games()), played(morning));

    // A game played this morning and then retired keeps its tick; one retired ahead gives up its step alone,
    // to a game not yet on the path, and the path is not announced as new.
    for (const int dropped : {longer.games()[5], morning[1]})
        student.set(keys::selection(catalogue()[dropped]), Selection::Retired);
    const DailyPath reselected = open({today, false, longer.selection()});
    EXPECT_FALSE(reselected.isNew());
    for (int step = 0; step < 8; ++step) {
        // Step 5 held the game retired ahead. Step 1 held the other retired one, but it is already
        // played and stays.
        if (step != 5) {
            EXPECT_EQ(reselected.games()[step], longer.games()[step]) << step;
        }
    }
    EXPECT_THAT(reselected.selection(), testing::Contains(reselected.games()[5]));
    EXPECT_EQ(std::set(reselected.games().begin(), reselected.games().end()).size(), 8u);
    EXPECT_EQ(reselected.currentStep(), 4);
    // So does a path read again after a restart, which knows no earlier selection.
    student.set(keys::selection(catalogue()[reselected.games()[6]]), Selection::Retired);
    // No earlier selection is passed here. Seven of the ten games are still selected and six of
    // them are on the path, so just one is left to fill step 6.
    const DailyPath restarted = open();
    EXPECT_NE(restarted.games()[6], reselected.games()[6]);
    EXPECT_EQ(restarted.games()[7], reselected.games()[7]);

    // A game added makes a new path, which keeps the steps played.
    student.set(keys::selection(catalogue()[40]), Selection::Selected);
    const DailyPath widened = open({today, false, restarted.selection()});
    EXPECT_TRUE(widened.isNew());
    EXPECT_EQ(played(widened.games()), played(morning));

    // No game has the index 500. The entry with number 2 is the third step, so the path is kept up
    // to step 1 and filled from the selection after it, while the current step stays at 4.
    preferences.setValue("gameSequence2", 500);
    const DailyPath mended = open();
    EXPECT_EQ(mended.games()[1], morning[1]);
    EXPECT_THAT(Games(mended.games().begin() + 2, mended.games().end()),
                testing::IsSubsetOf(mended.selection()));
    EXPECT_EQ(mended.currentStep(), 4);
}

// The stored step 4 lies beyond the new length of 3, which counts as completed. Playing step 1
// again must not turn that back into a path under way.
TEST_F(DailyPathTest, ShortenedBelowItsStepIsCompletedAndStaysSoAfterAReplay)
{
    student.set(keys::gamesBeforePlay, 3);
    DailyPath path = open();
    EXPECT_EQ(path.games(), Games(morning.begin(), morning.begin() + 3));
    EXPECT_TRUE(path.isCompleted());

    const StoredScenes scenes;
    EXPECT_EQ(path.beginStep(1, scenes, nullptr).game().index, morning[1]);
    EXPECT_TRUE(open().isCompleted());
}

TEST_F(DailyPathTest, ANewSessionResetsTheDayAndKeepsItsScore)
{
    preferences.set(keys::todayAllGamesCompleted, true);
    preferences.set(keys::todayPlayTimeCompleted, 1);
    student.set(keys::sessionLevelChange, 5);
    student.set(keys::sessionProgressScore, 70);

    // The day's marks and the level change are cleared, but the session's score of 70 moves to the
    // last score before it is lost.
    const DailyPath path = open({today.addDays(1), true});
    EXPECT_TRUE(path.canPlay(0) && !path.isCompleted() && path.hasPlayTimeLeft());
    EXPECT_EQ(preferences.get(keys::currentGameStep), 0);
    EXPECT_EQ(preferences.get(keys::sessionDate), "3/8/2026");
    EXPECT_EQ(student.get(keys::sessionLevelChange), 0);
    EXPECT_EQ(student.get(keys::lastProgressScore), 70);
}

TEST_F(DailyPathTest, AClockSetBackKeepsTheSessionUntilItsNextDay)
{
    const QDate past = today.addYears(-1);
    EXPECT_EQ(open({past}).currentStep(), 4);
    // The opening a year back has to come first: by the table of NeedsNewSession, a session dated
    // in the future is not due by itself.
    EXPECT_TRUE(needsNewSession(student, past.addDays(1).startOfDay()));
}

// An empty selection would leave nothing to choose from, so opening a new session selects the 41
// games of the start set again.
TEST_F(DailyPathTest, WithEveryGameRetiredTheStartSetIsAppliedAgain)
{
    for (const Game& game : catalogue())
        student.set(keys::selection(game), Selection::Retired);
    const DailyPath path = open({today, true});
    EXPECT_EQ(path.selection().size(), 41u);
    EXPECT_EQ(path.length(), 8);
}

} // namespace
} // namespace oskelund
