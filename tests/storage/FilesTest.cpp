#include "storage/Files.h"

#include "support/Error.h"

#include <QTemporaryDir>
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

// Each copy set aside takes the next name in turn, and the newest is found again by the same turn.
TEST(Files, DamagedCopiesTakeTheirNamesInTurnAndTheNewestIsFoundAgain)
{
    QTemporaryDir folder;
    const QString store = folder.filePath("preferences.sqlite");
    EXPECT_EQ(newestNameForDamaged(store), "");
    for (const QString suffix : {".damaged", ".damaged-2", ".damaged-3"}) {
        const QString name = nameForDamaged(store);
        EXPECT_EQ(name, store + suffix);
        writeFileAtomically(name, "kept");
        EXPECT_EQ(newestNameForDamaged(store), store + suffix);
    }
    EXPECT_EQ(newestNameForDamaged(folder.filePath("other.sqlite")), "");
}

TEST(Files, ANameStaysInsideItsFolderOnlyIfItCannotClimbOut)
{
    const struct {
        const char* name;
        bool inside;
    } cases[] = {
        {"images/a.png", true},
        {"./images/../a.png", true},
        {"a..b.png", true},
        {"../a.png", false},
        {"images/../../a.png", false},
        {"/etc/passwd", false},
        {":/qml/a.png", false},
        {"", false},
        {"..", false},
    };
    for (const auto& [name, inside] : cases)
        EXPECT_EQ(staysInside(name), inside) << name;
    EXPECT_EQ(pathInside("/package", "images/a.png"), "/package/images/a.png");
    EXPECT_THROW(pathInside("/package", "../a.png"), Error);
}

} // namespace
} // namespace oskelund
