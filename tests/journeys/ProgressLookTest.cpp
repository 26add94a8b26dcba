// Shows the progress table and charts in four scripts and Spanish, in two sizes of window, and in Brazil's
// own words in the first, with ten years of history and with a single day, and the tour of all games. With
// OSKELUND_SHOTS naming a folder, it leaves a picture of each there.

#include "harness/Setup.h"
#include "parents/ParentCorner.h"
#include "parents/ParentTour.h"
#include "progress/SampleHistory.h"

#include <gtest/gtest.h>

namespace oskelund::test {
namespace {

class ProgressLook : public testing::TestWithParam<Look> {
protected:
    void SetUp() override
    {
        app.preferences().set(keys::appLanguage, GetParam().language);
        skipFirstStart(app);
        app.preferences().set(keys::parentCornerTipsDone, true);
        app.restart();
        window = &app.showWindow();
        window->resize(GetParam().window);
    }

    void look(const QString& name)
    {
        app.wait({});
        window->grabWindow();
        const QImage picture = window->grabWindow();
        if (qEnvironmentVariableIsSet("OSKELUND_SHOTS"))
            picture.save(qEnvironmentVariable("OSKELUND_SHOTS") + '/' +
                         QString::fromStdString(nameOf(GetParam())) + "-progress-" + name + ".png");
        SCOPED_TRACE(name.toStdString());
        expectTextsFit(window->contentItem());
        expectNamesWithinTheirRows();
    }

    // A game's name and aim, on up to four lines, stay within the height of its row.
    void expectNamesWithinTheirRows()
    {
        for (int row = 0; row < 5; ++row) {
            const QQuickItem* name = app.item("game" + QString::number(row));
            if (!name || !name->isVisible())
                continue;
            for (const QQuickItem* words : name->childItems()) {
                const QRectF box = words->mapRectToItem(name, QRectF(0, 0, words->width(), words->height()));
                EXPECT_GE(box.top(), 0) << "row " << row;
                EXPECT_LE(box.bottom(), name->height()) << "row " << row;
            }
        }
    }

    // A text may fall back on "..." only where it has no room at all, which these windows never leave.
    void expectTextsFit(const QQuickItem* item)
    {
        if (!item->isVisible() || item->clip())
            return;
        if (item->inherits("QQuickText")) {
            const std::string text = item->property("text").toString().toStdString();
            EXPECT_FALSE(item->property("truncated").toBool()) << "cut: " << text;
            if (item->property("elide").toInt() == Qt::ElideNone) {
                EXPECT_LE(item->property("contentWidth").toReal(), item->width() + 1) << text;
                EXPECT_LE(item->property("contentHeight").toReal(), item->height() + 4) << text;
            }
        }
        for (const QQuickItem* child : item->childItems())
            expectTextsFit(child);
    }

    void lookAtAllViews(const QString& history)
    {
        app.open(screenName::parentCorner);
        app.click("tab0");
        app.click("period7");
        look(history + "-table-week");
        app.click("toggleView");
        look(history + "-graph-year");
        app.click("period31");
        look(history + "-graph-month");
        app.click("toggleView");
        app.click("period365");
        look(history + "-table-year");
    }

    TestApp app{true};
    Window* window = nullptr;
};

TEST_P(ProgressLook, TenYearsOfHistory)
{
    storeDailyHistory(app.preferences(), app.clock.today(), 3653);
    app.student().set(keys::selection(*gameAtDisplayIndex(2)), Selection::Selected);
    app.student().set(keys::selection(*gameAtDisplayIndex(3)), Selection::Retired);
    lookAtAllViews("ten-years");
    app.click("explain2");
    look("success-rate-information");
    app.click("closeInformation");
    app.click("explain3");
    look("achievement-score-information");
}

TEST_P(ProgressLook, ASingleDay)
{
    storeDailyHistory(app.preferences(), app.clock.today(), 1);
    lookAtAllViews("one-day");
}

TEST_P(ProgressLook, TheTourOfAllGames)
{
    app.preferences().set(keys::gameTourFinished(*gameAtDisplayIndex(1)), true);
    app.open(screenName::parentTour);
    look("tour");
    app.click("page11");
    look("tour-last-page");
    app.click("introduce1");
    look("tour-introduction");
}

INSTANTIATE_TEST_SUITE_P(Looks, ProgressLook, testing::ValuesIn(looks()),
                         [](const testing::TestParamInfo<Look>& info) { return nameOf(info.param); });
INSTANTIATE_TEST_SUITE_P(Regional, ProgressLook, testing::Values(Look{"BR", QSize(1024, 768)}),
                         [](const testing::TestParamInfo<Look>& info) { return nameOf(info.param); });

} // namespace
} // namespace oskelund::test
