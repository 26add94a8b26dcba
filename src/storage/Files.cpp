/*
 * Reads, replaces, names and locks files. A replacement gathers text in a buffer, flushes it to a
 * copy beside the target, and on commit syncs the copy and renames it over the target; until then,
 * destroying the object removes the copy. The remaining functions check that relative names stay
 * in their folder, number the copies of damaged files and try locks.
 */
#include "storage/Files.h"

#include "support/Error.h"
#include "support/Log.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

namespace oskelund {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // Catches a failed opening as well as a failed read, so an empty result means that the file is
    // empty.
    if (file.error() != QFile::NoError)
        throw Error(QString("Cannot read %1: %2").arg(path, file.errorString()));
    content.squeeze(); // reading to the end leaves room for as much again, in case the file grew
    return content;
}

namespace {

// What is written at a time.
constexpr qsizetype piece = 1 << 16;

QString reason()
{
    // Reads errno, so nothing that may change it can come between the failed call and this one.
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

FileReplacement::FileReplacement(QString path)
    : m_path(std::move(path)), m_copy(QFile::encodeName(copyOf(m_path)))
{
    // A copy that a kill left behind, or a link in its place, is this file's own to clear; a folder there is
    // not, and stays.
    struct stat status {};
    if (::lstat(m_copy.constData(), &status) == 0 && !S_ISDIR(status.st_mode)) {
        if (S_ISLNK(status.st_mode))
            qCWarning(logApp).noquote() << "I replace the link" << QDir::toNativeSeparators(copyOf(m_path))
                                        << "by a file of its own, and leave what it leads to as it is";
        ::unlink(m_copy.constData());
    }
    // O_EXCL refuses whatever still bears the copy's name, such as the folder spared above, and so
    // the handle is sure to be of a new file.
    m_handle = ::open(m_copy.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (m_handle < 0)
        fail(copyOf(m_path));
    // The old file's mode, where there is one of its own: a link's target is none of its business.
    if (::lstat(QFile::encodeName(m_path).constData(), &status) == 0 && S_ISREG(status.st_mode) &&
        ::fchmod(m_handle, status.st_mode & 07777) != 0) {
        // Closing and unlinking may change errno, which fail() reports. The cleaning up is done
        // here because a constructor that throws runs no destructor.
        const int saved = errno;
        ::close(std::exchange(m_handle, -1));
        ::unlink(m_copy.constData());
        errno = saved;
        fail(copyOf(m_path));
    }
    m_buffer.reserve(piece);
}

FileReplacement::~FileReplacement()
{
    // commit() has closed the file, and the copy's name is no longer this object's to remove.
    if (m_handle < 0)
        return;
    ::close(m_handle);
    ::unlink(m_copy.constData());
}

void FileReplacement::write(QByteArrayView text)
{
    // Small writes are gathered up to 65536 bytes: after 40000 bytes nothing is written yet, and
    // 30000 more send all 70000 at once.
    m_buffer.append(text.data(), text.size());
    if (m_buffer.size() >= piece)
        flush();
}

void FileReplacement::commit()
{
    // The order matters: the content must be on the disk before the rename, or a loss of power
    // could leave the new name on an incomplete file.
    flush();
    if (::fsync(m_handle) != 0)
        fail(copyOf(m_path));
    ::close(std::exchange(m_handle, -1));
    if (::rename(m_copy.constData(), QFile::encodeName(m_path).constData()) != 0) {
        // The handle is already given up, so the destructor would leave the copy behind; it is
        // removed here.
        const int saved = errno;
        ::unlink(m_copy.constData());
        errno = saved;
        fail(m_path);
    }
    // So that the new name outlasts a loss of power, too.
    const int folder = ::open(QFile::encodeName(QFileInfo(m_path).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

bool writeWhole(int handle, QByteArrayView text)
{
    for (qsizetype written = 0; written < text.size();) {
        // The system may take only part of the text, so each round goes on from what has been
        // written so far.
        const ssize_t wrote = ::write(handle, text.data() + written, std::size_t(text.size() - written));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            // A write that takes nothing sets no errno, yet callers report from it.
            if (wrote == 0)
                errno = ENOSPC;
            return false;
        }
        written += wrote;
    }
    return true;
}

void FileReplacement::flush()
{
    if (!writeWhole(m_handle, m_buffer))
        fail(copyOf(m_path));
    m_buffer.clear();
}

void FileReplacement::fail(const QString& what) const
{
    // The message names the file that failed, which may be the copy; the second argument is the
    // file being replaced.
    throw WriteFailure(QString("Cannot write %1: %2").arg(QDir::toNativeSeparators(what), reason()), m_path);
}

void writeFileAtomically(const QString& path, const QByteArray& content)
{
    FileReplacement file(path);
    file.write(content);
    file.commit();
}

bool staysInside(const QString& relativePath)
{
    // Cleaning resolves the inner steps first: "a/../b" becomes "b" and stays, "a/../../b" becomes
    // "../b" and does not. A name such as "..a" is no climb and passes.
    const QString clean = QDir::cleanPath(relativePath);
    return !clean.isEmpty() && clean != "." && clean != ".." && !clean.startsWith("../") &&
           !QDir::isAbsolutePath(clean) && !clean.startsWith(':');
}

QString pathInside(const QString& folder, const QString& relativePath)
{
    if (!staysInside(relativePath))
        throw Error(QString("The name %1 leads out of %2").arg(relativePath, folder));
    return folder + '/' + relativePath;
}

namespace {

// "<path>.damaged" first, then "<path>.damaged-2" and on.
QString damagedName(const QString& path, int number)
{
    return number == 1 ? path + ".damaged" : path + ".damaged-" + QString::number(number);
}

// The number of the first name in turn that is not taken.
int firstFreeDamagedNumber(const QString& path)
{
    int number = 1;
    // Stops at the first gap: with ".damaged" and ".damaged-3" present, the answer is 2.
    while (QFile::exists(damagedName(path, number)))
        ++number;
    return number;
}

} // namespace

QString nameForDamaged(const QString& path)
{
    return damagedName(path, firstFreeDamagedNumber(path));
}

QString newestNameForDamaged(const QString& path)
{
    const int free = firstFreeDamagedNumber(path);
    // The taken name just before the free one: if 3 is free, "<path>.damaged-2".
    return free == 1 ? QString() : damagedName(path, free - 1);
}

void renameFile(const QString& path, const QString& newPath)
{
    QFile file(path);
    // Qt does not overwrite here: a file already at the new path makes this fail.
    if (!file.rename(newPath))
        throw Error(QString("Cannot rename %1: %2").arg(path, file.errorString()));
}

bool tryLock(QFile& openFile)
{
    // Returns at once if another holds the lock. The lock is advisory, so it holds back only those
    // who ask for it too.
    return flock(openFile.handle(), LOCK_EX | LOCK_NB) == 0;
}

bool waitForFile(const QString& path, Duration pause)
{
    // A missing file counts as a failed attempt and is not created. With the default pause, false
    // comes after about five seconds. A lock gained here ends with `file` and is not passed to the
    // caller.
    for (int attemptsLeft = 10; attemptsLeft > 0; --attemptsLeft) {
        QFile file(path);
        if (file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly) && tryLock(file))
            return true;
        std::this_thread::sleep_for(pause);
    }
    return false;
}

} // namespace oskelund
