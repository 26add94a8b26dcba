/*
 * Damages, blocks or interrupts a preference store in a temporary folder and checks what can still
 * be read. A second Preferences on the same path shows what reached the disk, as opposed to what
 * the first one holds in memory. Trouble comes from outside the store: raw SQL, replaced bytes, a
 * full disk, a foreign write lock and a forked writer that gets killed. The kill test compares
 * three things: the stored commit number, the values derived from it and the numbers the writer
 * reported through a pipe. The last test covers the video list kept on top of the store.
 */
#include "storage/Preferences.h"

#include "storage/Files.h"
#include "storage/Sqlite.h"
#include "storage/VideoList.h"
#include "support/Random.h"
#include "testing/FullDisk.h"
#include "testing/Printing.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace oskelund {
namespace {

// The fallback of -1 tells "absent" from a stored 0, and makes the first commit of writeForever
// number 0.
const Key<int> count{"count", -1};
const Key<bool> flag{"flag"};
const Key<double> ratio{"ratio"};
const Key<QString> text{"text", "absent"};

class PreferencesTest : public testing::Test {
protected:
    // Declared before path, whose initialiser uses it. Each test gets a fixture, and so a folder,
    // of its own.
    QTemporaryDir folder;
    QString path = folder.filePath("preferences.sqlite");
};

TEST_F(PreferencesTest, ValuesKeepTheirTypeAcrossARestart)
{
    // Differs from text in case alone, so both must survive side by side. names() lists the
    // capital first.
    const Key<QString> empty{"Text", "absent"};
    {
        Preferences preferences(path);
        preferences.set(count, 7);
        preferences.set(flag, true);
        // 2.0 has no fraction and "007" looks like a number; a store that judged values by their
        // looks would change either.
        preferences.set(ratio, 2.0);
        preferences.set(text, "007");
        preferences.set(empty, "");
        preferences.remove(flag);
    }
    const Preferences preferences(path);
    EXPECT_EQ(preferences.get(count), 7);
    EXPECT_EQ(preferences.get(ratio), 2.0);
    EXPECT_EQ(preferences.get(text), "007");
    EXPECT_EQ(preferences.get(empty), "");
    EXPECT_EQ(preferences.names(), (QStringList{"Text", "count", "ratio", "text"}));
    EXPECT_EQ(preferences.damagedFile(), "");
}

TEST_F(PreferencesTest, AMalformedValueReadsAsAbsentAndHarmsNoOther)
{
    Preferences(path).set(text, "sound");
    // For an int key these are, in turn, a text, a fraction, a number beyond 2147483647, a blob
    // and NULL.
    for (const char* malformed : {"'seven'", "1.5", "99999999999", "x'07'", "NULL"}) {
        // Flag gets 2, which is neither 0 nor 1, so has() must deny it. The row of text is left
        // alone.
        const QString sql =
            QString("REPLACE INTO preferences VALUES ('count', %1), ('flag', 2)").arg(malformed);
        sqlite::Database(path, sqlite::Database::Access::ReadWrite).execute(qPrintable(sql));

        const Preferences preferences(path);
        EXPECT_EQ(preferences.get(count), -1) << malformed;
        EXPECT_FALSE(preferences.has(flag));
        EXPECT_EQ(preferences.get(text), "sound");
    }
}

TEST_F(PreferencesTest, AFailedTransactionUndoesItsOwnChangesAndThoseNestedInIt)
{
    {
        Preferences preferences(path);
        // The inner transaction ends well and the outer one then throws, so the increment by 10
        // must be undone although its own block succeeded.
        const auto failing = [&] {
            preferences.transact([&] { preferences.increment(count, 10); });
            preferences.set(text, "lost");
            throw Error("failed");
        };
        // The exception is caught inside the callback, so the enclosing transaction goes on: count
        // is 1, becomes 11, falls back to 1, and the increment gives 2.
        preferences.transact([&] {
            preferences.set(count, 1);
            EXPECT_THROW(preferences.transact(failing), Error);
            EXPECT_EQ(preferences.increment(count), 2);
        });
        // The same failure with nothing around it: 2 becomes 12 and returns to 2, first in memory
        // and, as the reopened store shows, on disk.
        EXPECT_THROW(preferences.transact(failing), Error);
        EXPECT_EQ(preferences.get(count), 2);
    }
    const Preferences preferences(path);
    EXPECT_EQ(preferences.get(count), 2);
    EXPECT_FALSE(preferences.has(text));
}

TEST_F(PreferencesTest, AFailedWriteThrowsChangesNothingAndCanBeTriedAgain)
{
    Preferences preferences(path);
    preferences.set(count, 1);
    {
        // The disk counts as full while this object lives; the block ends before the retry.
        const test::FullDisk full;
        EXPECT_THROW(preferences.set(count, 2), Error);
    }
    EXPECT_EQ(preferences.get(count), 1);
    preferences.set(count, 2);
    EXPECT_EQ(Preferences(path).get(count), 2);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideUnderANameOfItsOwn)
{
    // Long enough that the file reaches past offset 4196, where one of the damages below ends.
    Preferences(path).set(text, QString(20'000, 'x'));
    const QByteArray sound = readFile(path);
    // The damages are: no SQLite header at all, a file cut in half, 100 bytes overwritten from
    // offset 4096, and one changed byte inside the header.
    const std::array damaged = {QByteArray(5000, 'x'), sound.first(sound.size() / 2),
                                QByteArray(sound).replace(4096, 100, QByteArray(100, 'x')),
                                QByteArray(sound).replace(18, 1, "x")};

    QStringList kept;
    for (const QByteArray& content : damaged) {
        writeFileAtomically(path, content);
        Preferences preferences(path);
        kept << preferences.damagedFile();
        EXPECT_TRUE(preferences.names().isEmpty());
        preferences.set(count, 1);
    }
    // The kept files are read after all four rounds, so a later one that reused an earlier name
    // would be noticed here.
    for (size_t i = 0; i < damaged.size(); ++i)
        EXPECT_TRUE(readFile(kept[qsizetype(i)]) == damaged[i]) << i;
}

TEST_F(PreferencesTest, ASoundFileIsNotSetAsideBecauseTheDiskIsFull)
{
    Preferences(path).set(count, 1);
    {
        const test::FullDisk full;
        EXPECT_THROW(Preferences(path).set(count, 2), Error);
    }
    EXPECT_EQ(Preferences(path).get(count), 1);
}

TEST_F(PreferencesTest, AnEmptyFileBesideALogThatHoldsChangesIsSetAsideWithItsLog)
{
    // What a backup or a sync tool leaves when it copies the log but not yet the file.
    Preferences live(path);
    // The store has to stay open while its log is copied: when the last connection closes, SQLite
    // moves the log into the database and deletes it.
    live.set(count, 7);
    const QString copy = folder.filePath("copy.sqlite");
    const QByteArray log = readFile(path + "-wal");
    // SQLite's log begins with a 32-byte header; changes make it longer.
    ASSERT_GT(log.size(), 32) << "the log holds no change";
    writeFileAtomically(copy + "-wal", log);
    writeFileAtomically(copy, {});

    const Preferences preferences(copy);
    ASSERT_NE(preferences.damagedFile(), "");
    EXPECT_TRUE(readFile(preferences.damagedFile() + "-wal") == log);
    EXPECT_TRUE(preferences.names().isEmpty());
}

TEST_F(PreferencesTest, AnotherProgramsShortWriteLockLosesNothing)
{
    Preferences preferences(path);
    preferences.set(count, 1);
    sqlite::Database other(path, sqlite::Database::Access::ReadWrite);
    // IMMEDIATE takes the write lock at once instead of at the first write.
    other.execute("BEGIN IMMEDIATE");
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other.execute("COMMIT");
    });
    EXPECT_NO_THROW(preferences.set(count, 2));
    // Joined before other goes out of scope, since the thread still uses that connection.
    release.join();
    EXPECT_EQ(Preferences(path).get(count), 2);
}

TEST_F(PreferencesTest, ALongerLockKeepsTheChangeInMemoryUntilItCanBeWritten)
{
    Preferences preferences(path);
    {
        sqlite::Database other(path, sqlite::Database::Access::ReadWrite);
        other.execute("BEGIN IMMEDIATE");
        // The lock is released by this same thread further down, so waiting cannot help. Unlike on
        // a full disk, set() returns normally and keeps the value.
        EXPECT_NO_THROW(preferences.set(count, 2));
        EXPECT_EQ(preferences.get(count), 2);
        other.execute("COMMIT");
    }
    preferences.set(text, "later");
    // Opened while the first store is still alive, so the write of text, not a destructor, must
    // have carried count along.
    const Preferences reopened(path);
    EXPECT_EQ(reopened.get(count), 2);
    EXPECT_EQ(reopened.get(text), "later");
}

constexpr int keysPerCommit = 20;

Key<QString> bulkKey(int index)
{
    return {"bulk" + QString::number(index)};
}

// Long enough for a commit to span many pages, and for checkpoints to come often.
QString bulkValue(int commit)
{
    // Commit 27 gives "27" padded with 'b' to 3000 characters. A negative number stands for
    // "nothing committed yet" and equals what an absent bulk key returns.
    return commit < 0 ? QString() : QString::number(commit).leftJustified(3000, QChar('a' + commit % 26));
}

[[noreturn]] void writeForever(const QString& path, int reportPipe)
{
    Preferences preferences(path);
    for (;;) {
        const int commit = preferences.get(count) + 1;
        preferences.transact([&] {
            preferences.set(count, commit);
            for (int i = 0; i < keysPerCommit; ++i)
                preferences.set(bulkKey(i), bulkValue(commit));
        });
        // Sent after transact() has returned, so a reported number belongs to a finished commit.
        // _exit skips the cleanup inherited from the test process.
        if (write(reportPipe, &commit, sizeof commit) < 0)
            _exit(1);
    }
}

// Returns the last commit that the writer saw completed, or -1.
int killWriterAfter(const QString& path, int commits, int microseconds)
{
    std::array<int, 2> ends{};
    EXPECT_EQ(pipe(ends.data()), 0);
    const pid_t writer = fork();
    if (writer < 0)
        throw Error("cannot fork");
    if (writer == 0) {
        close(ends[0]);
        // An exception must not unwind into the child's copy of the test runner. noexcept turns it
        // into an abort, which the SIGKILL check below reports.
        [&]() noexcept { writeForever(path, ends[1]); }();
    }
    // While the parent held a writing end, read() would never see the end of the pipe and the
    // draining loop would hang.
    close(ends[1]);

    int reported = -1;
    const auto readReport = [&] { return read(ends[0], &reported, sizeof reported) > 0; };
    for (int seen = 0; seen < commits && readReport();)
        ++seen;
    usleep(microseconds);
    kill(writer, SIGKILL);
    int status = 0;
    waitpid(writer, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    // Reports may still wait in the pipe after the kill; the last one counts.
    while (readReport()) {
    }
    close(ends[0]);
    return reported;
}

TEST_F(PreferencesTest, AKilledWriterLeavesEveryCommitAndNoHalfOfOne)
{
    Random random(1);
    int stored = -1;
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        // The first rounds, and every third, strike while the file is being created or opened.
        const int commits = round < 5 || round % 3 == 0 ? 0 : random.below(100);
        // A writer killed before its first report yields -1, though earlier rounds have left
        // commits; the larger number is the one that must survive.
        const int completed = std::max(stored, killWriterAfter(path, commits, random.below(3000)));

        const Preferences preferences(path);
        ASSERT_EQ(preferences.damagedFile(), "");
        stored = preferences.get(count);
        // One more than reported is right too: the kill can fall between the commit and its
        // report.
        ASSERT_TRUE(stored == completed || stored == completed + 1) << stored << " after " << completed;
        // All twenty values must stem from the stored commit; a single older or newer one would
        // mean half a commit.
        for (int i = 0; i < keysPerCommit; ++i)
            ASSERT_TRUE(preferences.get(bulkKey(i)) == bulkValue(stored));
    }
}

TEST(VideoList, StartsEmptyAndDropsFragments)
{
    Preferences preferences;
    EXPECT_TRUE(loadVideoIds(preferences).isEmpty());

    // The item of eight characters is stored as given and disappears on reading.
    storeVideoIds(preferences, {"aaaaaaaaaaa", "12345678", "bbbbbbbbbbb"});
    EXPECT_EQ(preferences.get(Key<QString>{"VideoIDsList"}), "aaaaaaaaaaa,12345678,bbbbbbbbbbb,");
    EXPECT_EQ(preferences.get(Key<int>{"SingleVideoID_CharCount"}), 11);
    EXPECT_EQ(loadVideoIds(preferences), (QStringList{"aaaaaaaaaaa", "bbbbbbbbbbb"}));
}

} // namespace
} // namespace oskelund
