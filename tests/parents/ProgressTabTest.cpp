/*
 * Drives the progress tab inside a running TestApp and reads what it offers the view: rows,
 * labels, totals, pager marks and messages. The fixture stores two games' histories and sets the
 * clock before the parent corner opens, and each test then moves the tab by period, page or view.
 * The table and the graph each keep a period of their own, while the page and the student's stored
 * data are shared.
 */
#include "harness/Setup.h"
#include "parents/ParentCorner.h"

#include <QDir>

#include <gtest/gtest.h>

namespace oskelund::test {
namespace {

const QDate june16(2021, 6, 16);

// Starts each test on the table at 16 June 2021, with one game played that day on page 0 and
// another played the day before on page 7.
class ProgressTabTest : public testing::Test {
protected:
    ProgressTabTest()
    {
        skipFirstStart(app);
        app.clock.set({june16, {10, 0}});
        // The first game in the caregivers' order, and the worked example of its table row.
        app.student().set(keys::levelHistory(first), ",202106104,202106146,202106165");
        // The level that the game started at, from which the week's change is counted: 6 - 3 = 3.
        app.student().set(keys::levelBeforeHistory(first), 3);
        app.student().set(keys::selection(first), Selection::Selected);
        // A game of the eighth page, played the day before.
        app.student().set(keys::puzzlesSolvedHistory(later), ",202106155");
        app.open(screenName::parentCorner);
        corner().showTab(ParentCorner::ProgressPage);
    }

    // Looked up on each call, because a test may restart the app and open the screen again, after
    // which an older reference would no longer do.
    ParentCorner& corner() { return app.screen<ParentCorner>(); }
    ProgressTab& tab() { return *corner().progress(); }

    // Column 2 is the level change and column 3 the highest level. Both indexes must exist, since
    // the lists are read without a bounds check.
    QString cell(int row, int column)
    {
        return tab().rows()[row].toMap()["cells"].toList()[column].toMap()["text"].toString();
    }

    TestApp app;
    // Both references are set before the constructor's body runs, although they are declared below
    // it, so the body can build keys from them.
    const Game& first = *gameAtDisplayIndex(0);
    // A page holds five games, so display index 37 falls on page 37 / 5 = 7, counted from 0.
    const Game& later = *gameAtDisplayIndex(37);
};

TEST_F(ProgressTabTest, OpensOnTodayInTheTableAndShowsTheWorkedExample)
{
    EXPECT_TRUE(tab().tableView());
    EXPECT_EQ(tab().periodLabel(), "Today, Jun 16, 2021");
    EXPECT_EQ(cell(0, 2), "\u2193 -1 Level");
    EXPECT_EQ(cell(0, 3), "5 of " + QString::number(first.maxLevel));
    // The second game has no history, so its change is a dash and not "no change".
    EXPECT_EQ(cell(1, 2), "\u2014");
    tab().choosePeriod(7);
    EXPECT_EQ(tab().periodLabel(), "Jun 10, 2021 \u2014 Jun 16, 2021");
    // Measured from the level that the game started at.
    EXPECT_EQ(cell(0, 2), "\u2191 3 Levels");
    EXPECT_FALSE(tab().rows()[0].toMap()["title"].toString().contains("INACTIVE"));
    EXPECT_TRUE(tab().rows()[1].toMap()["title"].toString().contains("CURRENTLY INACTIVE"));
    // No success rates are stored, so the mean rate has nothing to show even though a game was
    // played.
    EXPECT_EQ(tab().totals()[2].toMap()["value"], "\u2014");
}

// A game off the daily sessions is marked inactive, and one that left them by being mastered says so, in the
// reader's language.
TEST_F(ProgressTabTest, AnInactiveGameSaysWhyItIsOffTheSessions)
{
    const std::tuple<const char*, Selection, QString> cases[] = {
        {"EN", Selection::NotSelected, "<i>To add this game to daily sessions, go to the Settings tab</i>"},
        {"EN", Selection::Retired,
         "<i>Mastered, so taken off the daily sessions. To add it again, go to the Settings tab</i>"},
        {"DE", Selection::Retired,
         "<i>Gemeistert, daher aus den Tagesübungen genommen. Im Reiter „Einstellungen“ wieder "
         "hinzufügen</i>"},
        {"BR", Selection::Retired,
         "<i>Dominado, por isso foi retirado das sessões diárias. Para adicioná-lo de novo, abra as "
         "Configurações</i>"},
    };
    for (const auto& [language, selection, description] : cases) {
        SCOPED_TRACE(language);
        // Language and selection are stored first and the app restarted after, so that it comes up
        // with both. The parent corner must then be opened again, as in the fixture.
        app.preferences().set(keys::appLanguage, language);
        app.student().set(keys::selection(*gameAtDisplayIndex(1)), selection);
        app.restart();
        app.open(screenName::parentCorner);
        corner().showTab(ParentCorner::ProgressPage);
        const QVariantMap row = tab().rows()[1].toMap();
        EXPECT_EQ(row["description"].toString(), description);
        EXPECT_TRUE(
            row["title"].toString().contains(app.services().translator.translate("CURRENTLY INACTIVE")));
    }
}

// The games of the period may be on any page, so the pager marks theirs on every page.
TEST_F(ProgressTabTest, ThePagerMarksThePagesThatHoldThePeriodsGames)
{
    EXPECT_EQ(tab().filledPages(), QVariantList{0});
    tab().goBack();
    EXPECT_EQ(tab().filledPages(), QVariantList{7});
    // The period still ends on 15 June, so the week is 9 to 15 June. It holds the first game's
    // days on the 10th and 14th and the later game's on the 15th.
    tab().choosePeriod(7);
    EXPECT_EQ(tab().filledPages(), (QVariantList{0, 7}));
    // Two weeks back is 26 May to 1 June, before any stored day.
    tab().goBack();
    tab().goBack();
    EXPECT_EQ(tab().filledPages(), QVariantList{});
}

// The figures always cover the period that the label names.
TEST_F(ProgressTabTest, PagesAndTheGraphLeaveTheChosenPeriodAlone)
{
    tab().choosePeriod(7);
    tab().goBack();
    const QString label = tab().periodLabel();
    EXPECT_EQ(label, "Jun 3, 2021 \u2014 Jun 9, 2021");
    EXPECT_EQ(cell(0, 2), "\u2014");
    tab().showPage(15);
    // The page at index 15 is not full: it has four games instead of five.
    EXPECT_EQ(tab().rows().size(), 4);
    tab().showPage(0);
    EXPECT_EQ(tab().periodLabel(), label);
    EXPECT_EQ(cell(0, 2), "\u2014");

    tab().toggleView();
    EXPECT_FALSE(tab().tableView());
    // The graph starts on its own year ending today, not on the week that the table was moved to.
    EXPECT_EQ(tab().periodDays(), 365);
    EXPECT_EQ(tab().periodLabel(), "Jun 17, 2020 \u2014 Jun 16, 2021");
    // The graph does not take a week or a day, so both calls leave it at 365 days.
    tab().choosePeriod(7);
    tab().choosePeriod(1);
    EXPECT_EQ(tab().periodDays(), 365);
    tab().choosePeriod(31);
    EXPECT_EQ(tab().periodDays(), 31);
    // Moves the graph only. Back in the table, the label must be the week chosen before.
    tab().goBack();
    tab().toggleView();
    EXPECT_EQ(tab().periodLabel(), label);

    // Another tab and back keep the view, the period and the page.
    tab().showPage(3);
    corner().showTab(ParentCorner::AboutPage);
    corner().showTab(ParentCorner::ProgressPage);
    EXPECT_EQ(tab().periodLabel(), label);
    EXPECT_EQ(tab().page(), 3);
    // Moves the end to today and keeps the length, so a week is shown and not a single day.
    tab().goToToday();
    EXPECT_EQ(tab().periodLabel(), "Jun 10, 2021 \u2014 Jun 16, 2021");
}

TEST_F(ProgressTabTest, AChartHasTheLevelsOfThePeriod)
{
    tab().toggleView();
    const QVariantMap chart = tab().rows()[0].toMap();
    EXPECT_TRUE(chart["hasData"].toBool());
    // The days 10, 14 and 16 June with levels 4, 6 and 5 give three points between 4 and 6.
    EXPECT_EQ(chart["levels"].toList().size(), 3);
    EXPECT_EQ(chart["bottom"].toInt(), 4);
    EXPECT_EQ(chart["top"].toInt(), 6);
    EXPECT_FALSE(tab().rows()[1].toMap()["hasData"].toBool());
    EXPECT_EQ(tab().axis().size(), 12);
    EXPECT_EQ(tab().axisEnds(), (QStringList{"2020", "2021"}));
}

TEST_F(ProgressTabTest, AGamesNameOpensItsInformation)
{
    tab().showPage(3);
    tab().openGame(2);
    EXPECT_TRUE(corner().gameInfo()->isOpen());
    // Page 3 with five games a page and row 2 gives 3 * 5 + 2 = 17, counted from 0.
    EXPECT_EQ(corner().gameInfo()->displayPosition(), 17);
    corner().gameInfo()->close();
    tab().explainAchievementScore();
    EXPECT_TRUE(corner().information()->text().startsWith("<b>Achievement Score</b>"));
}

TEST_F(ProgressTabTest, TheExportNamesTheFolderOrTheFileThatFailed)
{
    ASSERT_TRUE(tab().canExport());
    tab().exportProgress();
    EXPECT_EQ(corner().message()->text(), "I have saved progress data in " + app.dataDir());
    EXPECT_TRUE(QFile::exists(app.dataDir() + "/NumberOfPuzzles_OverTime.csv"));

    corner().message()->close();
    // The file from the first export has to go before a folder can take its name; the folder then
    // makes the second export fail.
    QFile::remove(app.dataDir() + "/SuccessRate_OverTime.csv");
    QDir(app.dataDir()).mkdir("SuccessRate_OverTime.csv");
    {
        // Kept in a block of its own so that it spans the failing export and nothing after it.
        const ExpectedWarnings expected;
        tab().exportProgress();
    }
    // The failure appears in the app's own notice, which names the file, while the parent corner
    // stays open with no message of its own.
    EXPECT_EQ(corner().message()->text(), "");
    EXPECT_EQ(openScreen(app), screenName::parentCorner);
    EXPECT_TRUE(app.screens().notice().contains("SuccessRate_OverTime.csv"));
}

} // namespace
} // namespace oskelund::test
