/*
 * Prepares an app for tests through its preferences, its data folder and its screen list, and
 * offers a swipe, a check of texts and the looks to run a test in. The state it changes lives in
 * the TestApp passed in. deploy() restarts that app, which replaces the screen list, so blank
 * screens have to be added after it.
 */
#include "harness/Setup.h"

#include "storage/Files.h"

#include <QTest>

#include <gtest/gtest.h>

#include <QQuickWindow>

#include <gtest/gtest.h>

namespace oskelund::test {

void skipFirstStart(TestApp& app)
{
    app.preferences().set(keys::languageChosen, true);
    app.preferences().set(keys::startingDifficulty, 3);
    app.preferences().set(keys::homeTipsFinished, 1);
}

void deploy(TestApp& app, const QByteArray& ini)
{
    writeFileAtomically(app.dataDir() + "/oskelund.ini", ini);
    app.restart();
}

void addBlankScreens(TestApp& app, std::initializer_list<QStringView> names)
{
    for (const QStringView name : names)
        app.screens().add(name, [&app] { return std::make_unique<Screen>(app.services(), QString()); });
}

void swipeFrom(TestApp& app, const QString& item, int upwards)
{
    constexpr int steps = 10;
    Window& window = app.showWindow();
    const QQuickItem* start = app.item(item);
    ASSERT_TRUE(start) << "nothing named " << qPrintable(item) << " is showing";
    const QPoint from = start->mapToScene(start->boundingRect().center()).toPoint();
    QTest::mousePress(&window, Qt::LeftButton, {}, from);
    // Multiplied before divided, so that the last step lands exactly: 205 upwards gives 20, 41, 61
    // and finally 205 pixels.
    for (int step = 1; step <= steps; ++step)
        QTest::mouseMove(&window, from - QPoint(0, upwards * step / steps), 20);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, from - QPoint(0, upwards));
    app.wait({});
}

QString openScreen(TestApp& app)
{
    app.screens().settle();
    return app.screens().currentName();
}

void expectTextsFit(const QQuickItem* item, const QQuickWindow& window)
{
    // A hidden or clipping item ends the check for its whole subtree, not just for itself.
    if (!item->isVisible() || item->clip())
        return;
    // Asks by class name, which also takes in types derived from it.
    if (item->inherits("QQuickText")) {
        const std::string text = item->property("text").toString().toStdString();
        EXPECT_LE(item->property("contentWidth").toReal(), item->width() + 1) << text;
        EXPECT_LE(item->property("contentHeight").toReal(), item->height() + 4) << text;
        EXPECT_TRUE(text.empty() ||
                    QRectF({}, window.size()).contains(item->mapRectToScene(item->boundingRect())))
            << text;
    }
    for (const QQuickItem* child : item->childItems())
        expectTextsFit(child, window);
}

std::vector<Look> looks()
{
    std::vector<Look> looks;
    // Sizes outside, languages inside: ten looks, from EN_1024x768 to CN_1920x1200.
    for (const QSize window : {QSize(1024, 768), QSize(1920, 1200)}) {
        for (const char* language : {"EN", "DE", "RU", "ES", "CN"})
            looks.push_back({language, window});
    }
    return looks;
}

std::string nameOf(const Look& look)
{
    return QString("%1_%2x%3")
        .arg(look.language)
        .arg(look.window.width())
        .arg(look.window.height())
        .toStdString();
}

} // namespace oskelund::test
