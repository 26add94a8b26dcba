/*
 * Opens the window that tells of a failure, checks its message and its only button, then closes it
 * with a real click. It uses no app or screens, only the window itself.
 */
#include "ui/FailureWindow.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace oskelund {
namespace {

TEST(FailureWindow, ShowsTheReasonAndOneButtonThatClosesIt)
{
    FailureWindow failure("Oskelund cannot write to its data folder /data.");
    QQuickWindow* window = failure.window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    EXPECT_EQ(window->findChild<QQuickItem*>("message")->property("text").toString(),
              "Oskelund cannot write to its data folder /data.");
    QList<QQuickItem*> buttons = window->findChildren<QQuickItem*>();
    // The search returns every item at any depth, so the buttons are picked out by class name.
    buttons.removeIf([](const QQuickItem* item) { return !item->inherits("oskelund::ButtonBase"); });
    ASSERT_EQ(buttons.size(), 1);
    QQuickItem* button = buttons.first();
    EXPECT_GE(button->height(), 44);
    EXPECT_GE(button->width(), 44);

    QTest::mouseClick(window, Qt::LeftButton, {},
                      button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    // The click comes before the wait, so this must return as well when the window has already
    // been closed.
    failure.waitUntilClosed();
    EXPECT_FALSE(window->isVisible());
}

} // namespace
} // namespace oskelund
