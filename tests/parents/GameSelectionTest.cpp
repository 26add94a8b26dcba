/*
 * Exercises the settings tab of the parents' corner, where games are switched on and off and given
 * levels, puzzle counts and a session length, and the play time lists beside them. The tests act
 * through the screen's own objects and then read the outcome from the stored values, the short
 * message or the information window. Selecting opens the home screen before the corner, because
 * the student's starting games are handed out there. Positions passed to these calls count from 0,
 * while the titles shown count from 1.
 */
#include "parents/ParentCorner.h"

#include "harness/Setup.h"
#include "platform/Handover.h"

#include <gtest/gtest.h>

namespace oskelund::test {
namespace {

using namespace std::chrono_literals;

class Selecting : public testing::Test {
protected:
    Selecting()
    {
        skipFirstStart(app);
        app.open(screenName::home); // gives the student the starting games
        app.open(screenName::parentCorner);
        corner().showTab(ParentCorner::SettingsPage);
    }

    ParentCorner& corner() { return app.screen<ParentCorner>(); }
    GameSelection& games() { return *corner().games(); }
    // Dereferences without a check, so the position must be one from 0 to 78.
    const Game& at(int position) { return *gameAtDisplayIndex(position); }
    Selection selection(int position) { return app.student().get(keys::selection(at(position))); }
    QString message() { return corner().message()->text(); }

    // Writes the store directly, past setSelected, so the preparation causes no refusal, message
    // or session request. The whole catalogue is cleared first and the listed games set after; the
    // reverse order would wipe them again.
    void selectOnly(std::initializer_list<int> positions)
    {
        app.preferences().transact([&] {
            for (const Game& game : catalogue())
                app.student().set(keys::selection(game), Selection::NotSelected);
            for (const int position : positions)
                app.student().set(keys::selection(at(position)), Selection::Selected);
        });
    }

    TestApp app;
};

TEST_F(Selecting, TheLastGameCannotBeSwitchedOff)
{
    selectOnly({4});
    app.services().handover.startNewDailySession = false;
    games().setSelected(4, false);
    EXPECT_EQ(selection(4), Selection::Selected);
    EXPECT_TRUE(corner().information()->isOpen());
    EXPECT_TRUE(corner().information()->text().startsWith("At least one game"));
    EXPECT_TRUE(corner().newSessionRequested()) << "even a refused change asks for a new session";
    EXPECT_EQ(message(), "") << "the refusal is the only report";

    // With game 5 on as well, game 4 is no longer the last and can go: two selected less one gives
    // the 1 in the message.
    games().setSelected(5, true);
    games().setSelected(4, false);
    EXPECT_EQ(selection(4), Selection::NotSelected);
    EXPECT_EQ(message(), "The training module was removed. 1 training modules remain on the Daily Path.");
}

TEST_F(Selecting, TheMemoryGameWaitsForLevel103OfTheComprehensionGame)
{
    // These two are picked by catalogue index, which need not be the display position; setSelected
    // is therefore given displayIndex.
    const Game& comprehension = catalogue()[8];
    const Game& memory = catalogue()[9];
    app.student().set(keys::selection(memory), Selection::NotSelected);
    for (const auto& [level, accepted] : {std::pair{102, false}, {103, true}}) {
        corner().information()->close();
        app.student().set(keys::level(comprehension), level);
        games().setSelected(memory.displayIndex, true);
        EXPECT_EQ(app.student().get(keys::selection(memory)) == Selection::Selected, accepted) << level;
        EXPECT_EQ(corner().information()->isOpen(), !accepted) << level;
    }
}

TEST_F(Selecting, EnglishCountsTheGamesAgainstTheSessionLength)
{
    selectOnly({0, 1, 2, 3, 4});
    app.student().set(keys::gamesBeforePlay, 6);
    const std::pair<int, const char*> cases[] = {
        {5, "6 training modules were selected. All training modules will be placed on the Daily Path"},
        {6, "7 training modules were selected. This is more than the 'Number of training modules in a Daily "
            "Session.' Training modules on the Daily Path will be rotated."},
    };
    // The rounds build on each other: 5 games plus position 5 make 6, equal to the session length
    // of 6, and position 6 makes 7, one more than fits.
    for (const auto& [position, text] : cases) {
        games().setSelected(position, true);
        EXPECT_EQ(message(), text);
    }
    games().setSessionLength(12);
    games().setSelected(7, true);
    EXPECT_TRUE(message().startsWith("8 training modules were selected. This is less than"))
        << message().toStdString();
    app.wait(4s);
    EXPECT_NE(message(), "");
    app.wait(1s);
    EXPECT_EQ(message(), "") << "shown for five seconds";
}

TEST_F(Selecting, OtherLanguagesReportWithAFixedSentenceForTwoSeconds)
{
    app.services().translator = Translator(Language::DE);
    games().setSelected(0, !(selection(0) == Selection::Selected));
    const bool selected = selection(0) == Selection::Selected;
    EXPECT_EQ(message(), selected ? corner().translate("The game was selected")
                                  : corner().translate("The game was removed"));
    // Without this, a translator that returned its English key would satisfy the comparison above.
    EXPECT_NE(message(), selected ? "The game was selected" : "The game was removed");
    app.wait(2s);
    EXPECT_EQ(message(), "");
}

TEST_F(Selecting, LevelButtonsStayWithinTheGamesLevels)
{
    const Game& game = at(10);
    // Start, step and result: 5 - 10 would be -5 and stops at 1, and three below the top plus 10
    // stops at the top. 7 + 1 gives 8, so a step inside the range is taken in full.
    const std::tuple<int, int, int> cases[] = {
        {game.maxLevel - 3, 10, game.maxLevel}, {5, -10, 1}, {1, -1, 1},
        {game.maxLevel, 1, game.maxLevel},      {7, 1, 8},
    };
    for (const auto& [from, step, to] : cases) {
        app.student().set(keys::level(game), from);
        games().changeLevel(10, step);
        EXPECT_EQ(app.student().get(keys::level(game)), to) << from << " + " << step;
    }
}

TEST_F(Selecting, APageRepairsWhatItsGamesStored)
{
    const std::pair<std::optional<int>, int> cases[] = {
        {0, 1}, {-4, 1}, {9999, at(14).maxLevel}, {std::nullopt, 1}};
    for (const auto& [stored, repaired] : cases) {
        corner().message()->close();
        const auto key = app.student().key(keys::level(at(14)));
        stored ? app.preferences().set(key, *stored) : app.preferences().remove(key);
        app.preferences().remove(app.student().key(keys::puzzlesPerVisit(at(15))));
        // Page 2 starts at position 2 * 7 = 14, so both games under test are on it. Going by page
        // 0 makes each round arrive there from a different page.
        games().showPage(0);
        games().showPage(2);
        EXPECT_EQ(app.preferences().get(key), repaired);
        EXPECT_TRUE(app.preferences().has(key));
        EXPECT_EQ(app.student().get(keys::puzzlesPerVisit(at(15))), 5);
        EXPECT_EQ(message() != "", !stored) << "only a missing level is reported";
    }
}

TEST_F(Selecting, TheSessionLengthHasASoundDefaultAndCanEndTodaysPath)
{
    app.preferences().remove(app.student().key(keys::gamesBeforePlay));
    EXPECT_EQ(games().sessionLength(), 6);
    EXPECT_FALSE(app.student().has(keys::gamesBeforePlay)) << "the default is shown, not stored";

    app.preferences().set(keys::currentGameStep, 4);
    app.preferences().set(keys::todayAllGamesCompleted, false);
    // Step 4 is short of a length of 5, so the day's path goes on; with a length of 4 the step has
    // reached it and the day counts as completed.
    games().setSessionLength(5);
    EXPECT_FALSE(app.preferences().get(keys::todayAllGamesCompleted));
    games().setSessionLength(4);
    EXPECT_TRUE(app.preferences().get(keys::todayAllGamesCompleted));
    // 0 and 13 lie just outside the lengths from 1 to 12, and leave the stored 4 alone.
    for (const int refused : {0, 13})
        games().setSessionLength(refused);
    EXPECT_EQ(app.student().get(keys::gamesBeforePlay), 4);
}

TEST_F(Selecting, PagesHoldSevenGamesAndTheLastOneTwo)
{
    // 79 games fill eleven pages of 7, and the twelfth, number 11, holds positions 77 and 78.
    games().showPage(11);
    ASSERT_EQ(games().rows().size(), 2);
    EXPECT_EQ(games().rows()[0].toMap()["title"].toString().left(4), "78. ");
    EXPECT_EQ(games().rows()[1].toMap()["position"], 78);
    games().nextPage();
    EXPECT_EQ(games().page(), 11);

    app.open(screenName::parentCorner);
    EXPECT_EQ(corner().games()->page(), 11) << "the page is kept while the app runs";
    games().previousPage();
    EXPECT_EQ(games().rows().size(), 7);
    EXPECT_EQ(games().rows()[6].toMap()["position"], 76);
}

TEST_F(Selecting, TheInformationWindowShowsTheGameOfTheRowThatOpenedIt)
{
    games().showPage(11);
    const int position = games().rows()[1].toMap()["position"].toInt();
    ASSERT_TRUE(corner().gameInfo()->open(position));
    EXPECT_EQ(corner().gameInfo()->heading().left(4), "79. ");
    EXPECT_TRUE(corner().gameInfo()->heading().contains(at(78).name));
}

TEST_F(Selecting, PuzzlesPerVisitTakeOnlyTheOfferedCounts)
{
    // 7 and 0 are not offered, so the count stored by the round before stays: 15, then 20. The
    // order of the rounds matters.
    for (const auto& [count, stored] : {std::pair{15, 15}, {7, 15}, {20, 20}, {0, 20}}) {
        games().setPuzzlesPerVisit(3, count);
        EXPECT_EQ(app.student().get(keys::puzzlesPerVisit(at(3))), stored) << count;
    }
}

TEST(PlayTimeLists, ShowTheStoredEntryOrASoundDefault)
{
    TestApp app;
    skipFirstStart(app);
    app.open(screenName::parentCorner);
    PlayTimeSettings& settings = *app.screen<ParentCorner>().playTime();
    const auto chosen = [&](int list) { return settings.lists()[list].toMap()["chosen"].toInt(); };

    // Entries count from 0 and the stored values do not: a stored 3 is entry 2, and choosing entry
    // 0 stores 1.
    app.preferences().set(keys::playTimesAllowed, 3);
    EXPECT_EQ(chosen(0), 2);
    settings.choose(0, 0);
    EXPECT_EQ(app.preferences().get(keys::playTimesAllowed), 1);

    app.preferences().set(keys::playTimeSurprise, 5);
    EXPECT_EQ(chosen(1), 2);
    EXPECT_EQ(app.preferences().get(keys::playTimeSurprise), 5);

    app.preferences().remove(keys::exitButtonHidden);
    EXPECT_EQ(chosen(5), 0);
    settings.choose(5, 1);
    EXPECT_TRUE(app.preferences().get(keys::exitButtonHidden));

    app.preferences().set(keys::playTimesAllowed, 40);
    EXPECT_EQ(chosen(0), 0) << "a value that no entry has shows the default";
    // Entry 9 and list 42 are refused, so the 40 stays in place. Showing the default has not
    // overwritten it either.
    settings.choose(0, 9);
    settings.choose(42, 0);
    EXPECT_EQ(app.preferences().get(keys::playTimesAllowed), 40);

    settings.choose(3, 3);
    EXPECT_EQ(app.preferences().get(keys::mascotReactions), MascotReactions::None);
}

} // namespace
} // namespace oskelund::test
