/*
 * Tests three small parts of the interface apart from the screens that use them: whether a click
 * sound is played, where a step through a sequence of screens lands, and how an effect moves a
 * property of its target.
 */
#include "harness/Setup.h"
#include "ui/ClickSound.h"
#include "ui/ScreenSequence.h"

#include <QQmlComponent>
#include <QTest>

#include <gtest/gtest.h>

namespace oskelund::test {
namespace {

TEST(ClickSound, IsLeftOutWhenTooFaintToHear)
{
    FakeSpeaker speaker;
    Preferences preferences;
    for (const auto& [setting, volume, heard] :
         {std::tuple{1.0, 0.02, true}, {1.0, 0.01, false}, {0.005, 1.0, false}}) {
        preferences.set(keys::clickVolume, setting);
        // Setting and volume both count: at full setting 0.02 is heard and 0.01 is not, while a
        // setting of 0.005 silences even full volume.
        EXPECT_EQ((ClickSound{"tick.ogg", volume}.play(speaker, preferences)), heard);
    }
    // Only the first case reached the speaker, which is given the name without its extension.
    EXPECT_EQ(speaker.effects, QStringList{"tick"});
}

TEST(ScreenSequence, WrapsAroundPastItsFirstScreen)
{
    TestApp app;
    addBlankScreens(app, {u"a", u"b", u"c", u"d"});
    const ScreenSequence sequence{{"a", "b", "c", "d"}};
    // Wrapping leaves out the first screen: one step on from d gives b, and one back from b gives
    // d, never a.
    for (const auto& [from, increment, to] : {std::tuple{"a", 2, "c"}, {"d", 1, "b"}, {"b", -1, "d"}}) {
        sequence.step(app.screens(), from, increment);
        EXPECT_EQ(openScreen(app), to);
    }
}

TEST(PrismEffect, SwingsAPropertyAndRestoresIt)
{
    TestApp app;
    QQmlComponent component(app.showWindow().engine());
    component.setData(
        "import QtQuick; import Oskelund.Ui; Item { id: item; x: 500; property alias on: effect.running\n"
        "PrismEffect { id: effect; target: item; propertyName: 'x' } }",
        QUrl("test.qml"));
    const std::unique_ptr<QObject> item(component.create());
    ASSERT_TRUE(item) << component.errorString().toStdString();
    const auto x = [&] { return item->property("x").toReal(); };
    // From 500 the value must come down to between 0 and 100, so the effect sets x itself instead
    // of swinging around where it was.
    EXPECT_TRUE(QTest::qWaitFor([&] { return x() > 0 && x() <= 100; }, 30'000));
    item->setProperty("on", false);
    // No events are processed in between, so stopping must restore the value at once.
    EXPECT_EQ(x(), 500);
}

} // namespace
} // namespace oskelund::test
