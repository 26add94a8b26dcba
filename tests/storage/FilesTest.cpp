#include "storage/Files.h"

#include "support/Error.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>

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

// A file written anew keeps its mode and replaces a link in its place rather than write through it; a copy
// that a kill left is cleared, while a folder in the copy's place is not the file's own and stops the write.
TEST(Files, AFileWrittenAnewKeepsItsModeAndFollowsNoLink)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("KIVOfull.csv");
    writeFileAtomically(path, "old\n");
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    writeFileAtomically(FileReplacement::copyOf(path), "left by a kill");
    writeFileAtomically(path, "new\n");
    EXPECT_EQ(readFile(path), "new\n");
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_FALSE(QFile::exists(FileReplacement::copyOf(path)));

    const QString outside = folder.filePath("outside");
    writeFileAtomically(outside, "outside\n");
    for (const QString& link : {path, FileReplacement::copyOf(path)}) {
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(outside, link));
        writeFileAtomically(path, "mine\n");
        EXPECT_EQ(readFile(outside), "outside\n");
        EXPECT_FALSE(QFileInfo(path).isSymLink());
        EXPECT_EQ(readFile(path), "mine\n");
    }

    ASSERT_TRUE(QDir().mkdir(FileReplacement::copyOf(path)));
    EXPECT_THROW(writeFileAtomically(path, "blocked\n"), Error);
    EXPECT_EQ(readFile(path), "mine\n");
    EXPECT_TRUE(QFileInfo(FileReplacement::copyOf(path)).isDir());
}

} // namespace
} // namespace oskelund
