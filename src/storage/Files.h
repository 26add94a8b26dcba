#pragma once

#include "support/Clock.h"

#include <QByteArray>
#include <QFile>

#include <cstdint>

// Whole files at a time. Failures throw Error, with the path and the system's reason.
namespace oskelund {

QByteArray readFile(const QString& path);

// A file written anew beside the one that it replaces, "<path>.new", which stays untouched until commit()
// puts the new one in its place whole: whatever happens meanwhile, the file holds either all of its old
// content or all of the new, and once commit() has returned, so it does after a loss of power. The copy has
// one name, so that a kill leaves at most one behind, which the next replacement clears. The new file keeps
// the mode of the old one. It never follows a symbolic link: a link in the place of the file is itself
// replaced. A failure throws WriteFailure, which names the file.
class FileReplacement {
public:
    explicit FileReplacement(QString path);
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    // Abandoned unless committed.
    ~FileReplacement();

    static QString copyOf(const QString& path) { return path + ".new"; }

    void write(QByteArrayView text);
    void commit();

private:
    void flush();
    [[noreturn]] void fail(const QString& what) const;

    QString m_path;
    QByteArray m_copy;
    QByteArray m_buffer;
    int m_handle = -1;
};

// Writes all of `text` to an open file, going on after an interruption. False, with errno set, when the
// system refuses; a disk that takes nothing more is ENOSPC.
bool writeWhole(int handle, QByteArrayView text);

// Whatever happens meanwhile, the file holds either all of its old content or all of the new, as a
// FileReplacement writes it.
void writeFileAtomically(const QString& path, const QByteArray& content);

// What came of a store's writes: how many went through, and whether the last one failed.
struct WriteRecord {
    std::uint64_t succeeded = 0;
    bool lastFailed = false;

    // Notes what came of `write`, which throws on a failure.
    template <typename Write>
    void note(Write&& write)
    {
        try {
            write();
        } catch (...) {
            lastFailed = true;
            throw;
        }
        ++succeeded;
        lastFailed = false;
    }
};

// Whether a name that a package or a stored file gives stays within its folder: relative, and not climbing
// out with "..". Qt's own resources, named with a leading colon, are outside too.
bool staysInside(const QString& relativePath);
// `folder/relativePath`, or Error for a name that does not stay inside.
QString pathInside(const QString& folder, const QString& relativePath);

// The first of "<path>.damaged", "<path>.damaged-2", ... that is not taken.
QString nameForDamaged(const QString& path);
// The last of them that is taken, in the same turn: the newest copy set aside. Empty when there is none.
QString newestNameForDamaged(const QString& path);
void renameFile(const QString& path, const QString& newPath);

// The lock ends when the file is closed or its process dies, so that a crash leaves none behind.
bool tryLock(QFile& openFile);

// Blocks until no other process holds a lock on the file; false if that takes more than ten attempts.
bool waitForFile(const QString& path, Duration pause = Duration(500));

} // namespace oskelund
