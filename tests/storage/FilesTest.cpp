#include "storage/Files.h"

#include <QTemporaryFile>

#include <gtest/gtest.h>
#include <sys/file.h>

namespace oskelund {
namespace {

TEST(Files, WaitingGivesUpOnALockedOrMissingFile)
{
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    EXPECT_TRUE(waitForFile(file.fileName(), {}));
    EXPECT_FALSE(waitForFile(file.fileName() + ".missing", {}));
    flock(file.handle(), LOCK_SH);
    EXPECT_FALSE(waitForFile(file.fileName(), {}));
}

} // namespace
} // namespace oskelund
