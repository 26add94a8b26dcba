/*
 * Checks that a knock reaches the running app with the same data folder, and that it goes
 * unanswered once that app's door is gone.
 */
#include "platform/FrontDoor.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <future>

namespace oskelund {
namespace {

// Knocks from another thread, since the door answers on this one.
bool knockAndWait(const QString& dataDir)
{
    std::future<bool> answer =
        std::async(std::launch::async, [dataDir] { return FrontDoor::knock(dataDir); });
    // Blocking on the future alone would process no events here, so the wait is cut into 5 ms
    // slices with events handled between them.
    while (answer.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents();
    return answer.get();
}

TEST(FrontDoor, AKnockWithTheSameDataFolderIsAnsweredAndNoOther)
{
    const QTemporaryDir running, other;
    int calls = 0;
    {
        const FrontDoor door(running.path(), [&] { ++calls; });
        EXPECT_TRUE(knockAndWait(running.path()));
        EXPECT_FALSE(knockAndWait(other.path()));
        EXPECT_EQ(calls, 1);
    }
    EXPECT_FALSE(knockAndWait(running.path())) << "the door outlived its app";
}

} // namespace
} // namespace oskelund
