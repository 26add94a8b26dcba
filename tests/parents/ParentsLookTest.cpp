// Shows every view of the parents' area in four scripts and Spanish, in two sizes of window, and in Brazil's
// own words and Korean in the first. With OSKELUND_SHOTS naming a folder, it leaves a picture of each there.

#include "harness/Setup.h"
#include "parents/ParentCorner.h"
#include "progress/Catalogue.h"

#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <numeric>

namespace oskelund::test {
namespace {

// Runs its tests once per Look, a language with a window size, with the corner open in a window.
// look() is the common step: it draws a view, keeps a picture on request and measures the item
// tree.
class ParentsLook : public testing::TestWithParam<Look> {
protected:
    void SetUp() override
    {
        deploy(app, "[support]\nmail=help@example.org\n");
        // The language is stored before the restart, so the restarted app begins with it. The
        // window gets its size before the first screen opens in it.
        app.preferences().set(keys::appLanguage, GetParam().language);
        skipFirstStart(app);
        app.restart();
        addBlankScreens(app, {screenName::parentTour});
        window = &app.showWindow();
        window->resize(GetParam().window);
        // The home screen gives the student the games of the starting difficulty.
        app.open(screenName::home);
        app.open(screenName::parentCorner);
    }

    void look(const QString& name)
    {
        app.wait({});
        // Rendering settles pending layout, so the grab comes before the measuring even when no
        // picture is kept. The file name joins the look's name and the view's, ending for example
        // in -tips.png.
        const QImage picture = window->grabWindow();
        if (qEnvironmentVariableIsSet("OSKELUND_SHOTS"))
            picture.save(qEnvironmentVariable("OSKELUND_SHOTS") + "/parents-" +
                         QString::fromStdString(nameOf(GetParam())) + '-' + name + ".png");
        SCOPED_TRACE(name.toStdString());
        expectFit(window->contentItem());
    }

    // Every text whole and within its box and the window, and every control large enough for an unsteady
    // hand.
    void expectFit(const QQuickItem* item)
    {
        // Leaving here skips the children too. A child of a fully transparent item still reports
        // itself visible, so the walk has to stop at the parent.
        if (!item->isVisible() || item->opacity() == 0)
            return;
        // Asked by class name, since QQuickText is not part of Qt's public headers. The small
        // allowances let a text in a box 100 wide run to 101, and in one 20 high to 24. truncated
        // is checked besides, because a shortened text does fit its box.
        if (item->inherits("QQuickText") && !item->clip()) {
            const std::string text = item->property("text").toString().toStdString();
            EXPECT_LE(item->property("contentWidth").toReal(), item->width() + 1) << text;
            EXPECT_LE(item->property("contentHeight").toReal(), item->height() + 4) << text;
            EXPECT_FALSE(item->property("truncated").toBool()) << "cut: " << text;
        }
        // 44 applies to the shorter side, in the item's own units before any scaling of the page.
        // Disabled buttons are exempt.
        if (isButton(item) && item->isEnabled()) {
            EXPECT_GE(std::min(item->width(), item->height()), 44) << item->objectName().toStdString();
        }
        for (const QQuickItem* child : item->childItems())
            expectFit(child);
    }

    // The short message showing leaves every control of the page uncovered but its own close button.
    void expectMessageCoversNoControl()
    {
        const QQuickItem* bar = app.item("message");
        ASSERT_NE(bar, nullptr);
        // Both rectangles are taken to scene coordinates, since the bar and the controls can have
        // different parents and could not be compared otherwise.
        const QRectF covered = bar->mapRectToScene(bar->boundingRect());
        for (const QQuickItem* control : controlsBelow(window->contentItem(), bar)) {
            EXPECT_FALSE(covered.intersects(control->mapRectToScene(control->boundingRect())))
                << control->objectName().toStdString() << " "
                << control->property("text").toString().toStdString();
        }
    }

    static std::vector<const QQuickItem*> controlsBelow(const QQuickItem* item, const QQuickItem* except)
    {
        // Leaving out the bar leaves out its whole subtree, and so its close button.
        if (item == except || !item->isVisible() || item->opacity() == 0)
            return {};
        // A control is returned without looking inside it, so a mouse area within a button is not
        // listed besides the button.
        if (isButton(item) || item->inherits("QQuickMouseArea"))
            return {item};
        std::vector<const QQuickItem*> controls;
        for (const QQuickItem* child : item->childItems())
            std::ranges::copy(controlsBelow(child, except), std::back_inserter(controls));
        return controls;
    }

    // The entry lies within the list's visible part.
    void expectInSight(const QString& entry)
    {
        const QQuickItem* item = app.item(entry);
        ASSERT_NE(item, nullptr) << entry.toStdString();
        const QQuickItem* view = item->parentItem();
        // Climbs to the nearest ancestor that clips, which bounds what can be seen of the list. An
        // entry with no such ancestor fails the check below instead of passing unmeasured.
        while (view && !view->clip())
            view = view->parentItem();
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(
            view->mapRectToScene(view->boundingRect()).contains(item->mapRectToScene(item->boundingRect())))
            << entry.toStdString();
    }

    ParentCorner& corner() { return app.screen<ParentCorner>(); }

    TestApp app;
    QQuickWindow* window = nullptr;
};

TEST_P(ParentsLook, EveryTabHoldsItsTexts)
{
    look("tips");
    app.click("closeTips");
    for (int tab : {3, 2, 1, 0}) {
        app.click("tab" + QString::number(tab));
        look("tab" + QString::number(tab));
    }
}

TEST_P(ParentsLook, TheSharedWindowsHoldTheirTexts)
{
    app.click("closeTips");
    corner().gameInfo()->open(23);
    look("gameinfo");
    corner().gameInfo()->close();
    corner().showInformationScreen("Rivedoz_Descr");
    look("information");
    corner().information()->close();
    app.click("tab1");
    app.click("newSession");
    look("newsession");
}

// Each game's four pictures at one size, whatever the length of their legends, and in the order of their
// levels: left to right, then top to bottom.
TEST_P(ParentsLook, TheGameInformationShowsItsPicturesAlikeInTheOrderOfTheirLevels)
{
    app.click("closeTips");
    // Takes the level out of a legend such as "Level 12/300: ...", giving 12. It relies on the
    // numbers, the slash and the colon, not on the word before them, which differs by language.
    const QRegularExpression level(R"((\d+)/\d+:)");
    for (int position = 0; position < int(catalogue().size()); ++position) {
        ASSERT_TRUE(corner().gameInfo()->open(position));
        app.wait({});
        SCOPED_TRACE("game at " + std::to_string(position));
        std::vector<std::pair<QRectF, int>> samples; // as drawn, and the level of its legend
        // Inside this loop corner is a number and hides the method of the same name.
        for (int corner = 0; corner < 4; ++corner) {
            const QQuickItem* picture = app.item("sample" + QString::number(corner));
            const QQuickItem* legend = app.item("legend" + QString::number(corner));
            ASSERT_NE(picture, nullptr);
            ASSERT_NE(legend, nullptr);
            // The painted size is that of the image itself, which can be smaller than its item
            // when the proportions are kept. It is laid around the item's centre.
            const QSizeF drawn(picture->property("paintedWidth").toReal(),
                               picture->property("paintedHeight").toReal());
            const QPointF centre = picture->mapToScene(picture->boundingRect().center());
            samples.emplace_back(QRectF(centre - QPointF(drawn.width(), drawn.height()) / 2, drawn),
                                 level.match(legend->property("text").toString()).captured(1).toInt());
        }
        for (const auto& [drawn, shown] : samples) {
            EXPECT_GT(drawn.width(), 100) << "level " << shown;
            EXPECT_NEAR(drawn.width(), samples[0].first.width(), 1) << "level " << shown;
            EXPECT_NEAR(drawn.height(), samples[0].first.height(), 1) << "level " << shown;
        }
        // The mean of the four centres separates the rows: with centres at 200, 200, 500 and 500
        // it is 350, and those beyond 350 belong to the lower row.
        const qreal middle =
            std::accumulate(samples.begin(), samples.end(), 0.0,
                            [](qreal sum, const auto& sample) { return sum + sample.first.center().y(); }) /
            samples.size();
        // false sorts before true, so the upper row comes first, and within a row the left edge
        // decides.
        std::ranges::sort(samples, {}, [&](const auto& sample) {
            return std::pair(sample.first.center().y() > middle, sample.first.left());
        });
        for (std::size_t i = 1; i < samples.size(); ++i)
            EXPECT_LE(samples[i - 1].second, samples[i].second) << "a picture of a lower level follows";
        // The three games are named by catalogue index, not by position. The others are measured
        // as well, without a picture being saved.
        if (const int game = gameAtDisplayIndex(position)->index; game == 43 || game == 48 || game == 68)
            look("gameinfo-game" + QString::number(game));
        else
            expectFit(window->contentItem());
    }
}

TEST_P(ParentsLook, BothFacesOfTheSettingsHoldTheirTexts)
{
    app.click("closeTips");
    app.click("tab1");
    app.click("page11");
    look("games-last");
    // Position 23 is on page 3, which holds 21 to 27, so that page must be showing before the
    // game's puzzle list is clicked.
    app.click("page3");
    app.click("puzzles23");
    look("games-puzzles");
    app.click("puzzles23-1");
    app.wait({});
    app.click("switchSettings");
    look("playtime");
    app.click("list1");
    look("playtime-list");
    // The list opens above the page, and still grows with the window as the page does.
    const auto drawnScale = [](const QQuickItem* item) {
        // Height in the window over the item's own height: 40 units drawn 60 high give 1.5.
        return item->mapRectToScene(item->boundingRect()).height() / item->height();
    };
    ASSERT_NE(app.item("list1-0"), nullptr);
    EXPECT_NEAR(drawnScale(app.item("list1-0")), drawnScale(app.item("list1")), 0.01);
    const QQuickItem* entry = app.item("list1-0");
    EXPECT_NEAR(entry->mapRectToScene(entry->boundingRect()).center().x(), window->width() / 2.0, 2);
    app.click("list1-0");
}

TEST_P(ParentsLook, EveryPageOfGamesHoldsItsTexts)
{
    app.click("closeTips");
    app.click("tab1");
    // 79 games give pages 0 to 11, for 11 * 7 = 77 is below 79 and 12 * 7 = 84 is not.
    for (int page = 0; page * 7 < int(catalogue().size()); ++page) {
        app.click("page" + QString::number(page));
        look("games-page" + QString::number(page));
    }
}

TEST_P(ParentsLook, SettingsKeepTheirChoicesAndControlsInSight)
{
    app.click("closeTips");
    app.click("tab1");
    // The longest length is the last entry, number 11, the one farthest from where the list
    // begins.
    corner().games()->setSessionLength(12);
    app.click("sessionLength");
    look("games-session-length");
    expectInSight("sessionLength-11");
    app.click("sessionLength-11");
    ASSERT_EQ(app.item("sessionLength-11"), nullptr) << "the list closes";

    // Taking a game off says so.
    app.click("toggle1");
    look("games-notice");
    expectMessageCoversNoControl();
    app.click("toggle1");
    // One second is within the two that the notice lasts in languages other than English, so it
    // still shows when it is measured.
    app.wait(std::chrono::seconds(1));
    look("games-notice-again");
    expectMessageCoversNoControl();

    app.click("switchSettings");
    corner().displayShortMessage(corner().services().translator.translate(
                                     "Upload failed. Please check you connection to internet and tap "
                                     "the 'Upload Data and Evaluations' button again."),
                                 10);
    look("playtime-notice");
    expectMessageCoversNoControl();
}

// Whatever the length chosen, the list of lengths opens with the chosen one in sight and its heading whole or
// out of sight, in both shapes of window.
TEST(ParentsList, OpensWithTheChoiceInSightAndItsHeadingWholeOrHidden)
{
    for (const QSize size : {QSize(1024, 768), QSize(768, 1024)}) {
        for (const char* language : {"EN", "DE"}) {
            // A new app for each size and language, as the language is stored ahead of the
            // restart; the twelve lengths then share it.
            TestApp app;
            app.preferences().set(keys::appLanguage, language);
            skipFirstStart(app);
            app.restart();
            app.showWindow().resize(size);
            app.open(screenName::home);
            app.open(screenName::parentCorner);
            app.click("closeTips");
            app.click("tab1");
            for (int length = 1; length <= 12; ++length) {
                SCOPED_TRACE(testing::Message() << language << " at " << size.width() << "x" << size.height()
                                                << " with " << length << " chosen");
                app.screen<ParentCorner>().games()->setSessionLength(length);
                app.click("sessionLength");
                const QImage picture = app.showWindow().grabWindow();
                if (qEnvironmentVariableIsSet("OSKELUND_SHOTS"))
                    picture.save(QString("%1/parents-list-%2_%3x%4-%5.png")
                                     .arg(qEnvironmentVariable("OSKELUND_SHOTS"), language)
                                     .arg(size.width())
                                     .arg(size.height())
                                     .arg(length));
                const QQuickItem* chosen = app.item("sessionLength-" + QString::number(length - 1));
                const QQuickItem* heading = app.item("sessionLength-heading");
                ASSERT_TRUE(chosen && heading);
                const QQuickItem* view = chosen->parentItem();
                while (view && !view->clip())
                    view = view->parentItem();
                ASSERT_TRUE(view);
                const QRectF room = view->mapRectToScene(view->boundingRect());
                EXPECT_TRUE(room.contains(chosen->mapRectToScene(chosen->boundingRect())));
                const QRectF title = heading->mapRectToScene(heading->boundingRect());
                // A heading cut by the edge is not contained and yet intersects, so it fails both
                // halves; one wholly inside or wholly scrolled away passes.
                EXPECT_TRUE(room.contains(title) || !room.intersects(title))
                    << "the heading is cut: " << title.top() << " to " << title.bottom() << " in "
                    << room.top() << " to " << room.bottom();
                // Choosing the entry already chosen keeps the length and closes the list, so that
                // the next round can open it again.
                app.click("sessionLength-" + QString::number(length - 1));
            }
        }
    }
}

// GoogleTest needs these names to be unique and made of letters, digits and underscores; the same
// nameOf also goes into the names of the pictures.
INSTANTIATE_TEST_SUITE_P(Looks, ParentsLook, testing::ValuesIn(looks()),
                         [](const testing::TestParamInfo<Look>& info) { return nameOf(info.param); });
INSTANTIATE_TEST_SUITE_P(Regional, ParentsLook,
                         testing::Values(Look{"BR", QSize(1024, 768)}, Look{"KR", QSize(1024, 768)}),
                         [](const testing::TestParamInfo<Look>& info) { return nameOf(info.param); });

} // namespace
} // namespace oskelund::test
