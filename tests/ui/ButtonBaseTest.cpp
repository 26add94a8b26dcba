/*
 * Drives a button made from QML inside the app's real window with synthetic pointer and key
 * events, and reads the result back through its properties. The fixture puts a fresh button at the
 * same place for each test, so the default point of its press and release is the button's middle.
 * The tests follow what holds the button down, what counts as a click, how focus and repeating
 * bear on it, and how padding shapes the content.
 */
#include "harness/Setup.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace oskelund::test {
namespace {

using namespace std::chrono_literals;

// A button over whatever the window shows, counting its clicks.
class ButtonBaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The engine is the window's own, so the button is made in the same QML context as the
        // app's screens. The high z keeps it above whatever the window shows, so that pointer
        // events at its place reach it first.
        QQmlComponent component(window.engine());
        component.setData("import QtQuick; import Oskelund.Ui\n"
                          "AbstractButton { x: 100; y: 100; width: 200; height: 80; z: 1000\n"
                          "    property int clicks: 0; onClicked: ++clicks\n"
                          "    contentItem: Item {} }",
                          QUrl("test.qml"));
        button.reset(qobject_cast<QQuickItem*>(component.create()));
        // A component that does not compile gives null here, and the assertion ends the test with
        // the QML error before its body runs.
        ASSERT_TRUE(button) << component.errorString().toStdString();
        button->setParentItem(window.contentItem());
        // Grabbing renders a frame at once, so the new item has been laid out before the first
        // event arrives.
        window.grabWindow();
    }

    int clicks() const { return button->property("clicks").toInt(); }
    bool down() const { return button->property("down").toBool(); }
    void press(QPoint at = {200, 140}) { QTest::mousePress(&window, Qt::LeftButton, {}, at); }
    void release(QPoint at = {200, 140}) { QTest::mouseRelease(&window, Qt::LeftButton, {}, at); }

    TestApp app;
    Window& window = app.showWindow();
    // Declared last and so destroyed first, while the window and the app that it hangs in still
    // live. The parent item set above is only the visual parent; this pointer owns the button.
    std::unique_ptr<QQuickItem> button;
};

TEST_F(ButtonBaseTest, ClicksWhenLetGoOverItOnly)
{
    press();
    EXPECT_TRUE(down());
    release();
    EXPECT_FALSE(down());
    EXPECT_EQ(clicks(), 1);

    // Dragged off, it lets go without a click; dragged back, it is down again.
    press();
    // The button covers x 100 to 300 and y 100 to 180, so this point lies outside it and (150,
    // 120) inside.
    QTest::mouseMove(&window, {400, 300});
    EXPECT_FALSE(down());
    QTest::mouseMove(&window, {150, 120});
    EXPECT_TRUE(down());
    QTest::mouseMove(&window, {400, 300});
    release({400, 300});
    EXPECT_EQ(clicks(), 1);

    // Disabled while held, it does not click.
    press();
    // The release still follows, so the press must be given up by the disabling itself or ignored
    // on release.
    button->setEnabled(false);
    release();
    EXPECT_FALSE(down());
    EXPECT_EQ(clicks(), 1);
}

TEST_F(ButtonBaseTest, AnswersTheSpaceBarOnceReachedFromTheKeyboard)
{
    button->setProperty("focusPolicy", int(Qt::TabFocus));
    // Without focus the button must not hear the key, which makes this the counterpart of the
    // presses below.
    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_EQ(clicks(), 0);

    // The reason matters: visualFocus is expected for focus that came by the keyboard.
    button->forceActiveFocus(Qt::TabFocusReason);
    EXPECT_TRUE(button->property("visualFocus").toBool());
    QTest::keyPress(&window, Qt::Key_Space);
    EXPECT_TRUE(down());
    QTest::keyRelease(&window, Qt::Key_Space);
    EXPECT_EQ(clicks(), 1);

    // A press of the pointer does not take the focus of a button that only Tab reaches.
    button->setFocus(false);
    EXPECT_FALSE(button->property("visualFocus").toBool());
    QTest::mouseClick(&window, Qt::LeftButton, {}, {200, 140});
    EXPECT_FALSE(button->hasActiveFocus());
    EXPECT_EQ(clicks(), 2);
}

TEST_F(ButtonBaseTest, HeldWithAutoRepeatClicksAgainAndAgainButNotOnceMoreWhenLetGo)
{
    button->setProperty("autoRepeat", true);
    press();
    QTest::qWait(200);
    EXPECT_EQ(clicks(), 0); // not before the pause
    // Returns as soon as the third click is counted; the five seconds are only the limit for a
    // slow machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicks() >= 3; }, 5000));
    release();
    // Read after the release, so the quarter of a second that follows shows that the repeating has
    // stopped.
    const int held = clicks();
    QTest::qWait(250);
    EXPECT_EQ(clicks(), held);

    // Let go before the pause, it clicks once.
    press();
    release();
    EXPECT_EQ(clicks(), held + 1);
}

TEST_F(ButtonBaseTest, PlacesItsContentWithinThePaddingThatEachSideTakes)
{
    // Reads the geometry anew at each call, since every property set below moves or resizes the
    // content.
    const auto content = [&] {
        const auto* item = button->property("contentItem").value<QQuickItem*>();
        return QRectF(item->position(), item->size());
    };
    button->setProperty("padding", 10);
    EXPECT_EQ(content(), QRectF(10, 10, 180, 60));
    button->setProperty("horizontalPadding", 20);
    button->setProperty("leftPadding", 30);
    // The narrower setting wins: left takes 30, right the horizontal 20, top and bottom keep 10,
    // so the width is 200 - 30 - 20 = 150.
    EXPECT_EQ(content(), QRectF(30, 10, 150, 60));
    button->setProperty("width", 300);
    EXPECT_EQ(content(), QRectF(30, 10, 250, 60));
    EXPECT_EQ(button->property("availableWidth").toReal(), 250);
    EXPECT_EQ(button->property("bottomPadding").toReal(), 10);

    // One side bound to another follows it, with no loop.
    QQmlComponent component(window.engine());
    component.setData("import QtQuick; import Oskelund.Ui\n"
                      "AbstractButton { width: 100; height: 50; horizontalPadding: 8\n"
                      "    leftPadding: horizontalPadding * 3; contentItem: Item {} }",
                      QUrl("bound.qml"));
    const std::unique_ptr<QObject> bound(component.create());
    ASSERT_TRUE(bound) << component.errorString().toStdString();
    bound->setProperty("horizontalPadding", 5);
    // The binding gives 5 * 3 = 15 on the left and the right takes 5, which leaves 100 - 15 - 5 =
    // 80.
    EXPECT_EQ(bound->property("leftPadding").toReal(), 15);
    EXPECT_EQ(bound->property("availableWidth").toReal(), 80);
}

} // namespace
} // namespace oskelund::test
