#include "harness/Setup.h"
#include "parents/ParentTour.h"
#include "progress/SampleHistory.h"

#include <QTest>

#include <gtest/gtest.h>

namespace oskelund::test {
namespace {

// What a tour may leave behind: its own marks, and the puzzle screen's turns of praise and effects.
bool mayChangeInTour(const QString& key)
{
    static const QStringList allowed = {
        "GameTourFinished", "ParentsTourStarted",    "ParentsTourFinished", "HomeScreenTipNumber",
        "smilik",           "transitionTypeCounter", "arithmeticCounter"};
    return std::ranges::any_of(allowed, [&](const QString& start) { return key.startsWith(start); });
}

QMap<QString, QString> lasting(const Preferences& preferences)
{
    QMap<QString, QString> values;
    for (const QString& name : preferences.names()) {
        if (!mayChangeInTour(name))
            values[name] = QVariant::fromStdVariant(*preferences.value(name)).toString();
    }
    return values;
}

// A caregiver tries three games through the window. Afterwards the student's levels, histories, star
// windows and counters are as they were, no statistics line was written, and the list shows the three as
// toured.
TEST(TourJourney, ThreeToursLeaveTheStudentsProgressAlone)
{
    TestApp app;
    deploy(app, "[cloud]\ncollectStatistics=1\n");
    const QString statisticsFile = app.dataDir() + "/KIVOfull.csv";
    skipFirstStart(app);
    storeSampleHistory(app.preferences());
    for (const Game& game : catalogue())
        app.student().set(keys::level(game), 1 + game.index % game.maxLevel);
    app.showWindow();
    app.open(screenName::parentTour);
    const QMap<QString, QString> before = lasting(app.preferences());

    struct Tour {
        int page, row;
    };
    for (const auto& [page, row] : {Tour{0, 0}, Tour{4, 3}, Tour{11, 1}}) {
        const Game& game = *gameAtDisplayIndex(page * ParentTour::rowsPerPage + row);
        SCOPED_TRACE(game.name);
        if (page > 0)
            app.click("page" + QString::number(page));
        EXPECT_FALSE(app.screen<ParentTour>().rows()[row].toMap()["completed"].toBool());
        app.click("tour" + QString::number(row));
        int puzzles = 0;
        while (app.awaitPuzzle()) {
            EXPECT_EQ(app.play().visit().level(), game.tourLevels[puzzles]);
            app.solvePuzzle();
            ++puzzles;
        }
        EXPECT_EQ(puzzles, tourStepCount);
        ASSERT_EQ(openScreen(app), screenName::parentTour);
        EXPECT_EQ(app.screen<ParentTour>().page(), page);
        EXPECT_TRUE(app.screen<ParentTour>().rows()[row].toMap()["completed"].toBool());
        EXPECT_TRUE(app.preferences().get(keys::gameTourFinished(game)));
    }
    EXPECT_EQ(lasting(app.preferences()), before);
    EXPECT_FALSE(QFile::exists(statisticsFile));

    // Whereas a puzzle of the daily path leaves its line.
    app.startGame(0, 1);
    ASSERT_TRUE(app.awaitPuzzle());
    app.solvePuzzle();
    app.wait(std::chrono::seconds(1));
    EXPECT_TRUE(QFile::exists(statisticsFile));
}

TEST(TourJourney, ASwipeTurnsThePageAndATitleIntroducesItsGame)
{
    TestApp app;
    skipFirstStart(app);
    app.showWindow();
    app.open(screenName::parentTour);
    swipeFrom(app, "introduce3", 200);
    EXPECT_EQ(app.screen<ParentTour>().page(), 1);
    swipeFrom(app, "introduce5", -200);
    EXPECT_EQ(app.screen<ParentTour>().page(), 0);
    EXPECT_EQ(openScreen(app), screenName::parentTour);

    app.click("introduce2");
    EXPECT_TRUE(app.item("sample3"));
    // With OSKELUND_SHOTS naming a folder, a picture of the introduction is left there.
    if (qEnvironmentVariableIsSet("OSKELUND_SHOTS")) {
        QTest::qWait(1000); // the pictures load beside the window
        app.showWindow().grabWindow().save(qEnvironmentVariable("OSKELUND_SHOTS") + "/tour-introduction.png");
    }
    app.click("introductionStart");
    ASSERT_EQ(openScreen(app), screenName::puzzles);
    EXPECT_EQ(&app.play().visit().game(), gameAtDisplayIndex(2));
    app.click("backToTour");
    EXPECT_EQ(openScreen(app), screenName::parentTour);
}

} // namespace
} // namespace oskelund::test
