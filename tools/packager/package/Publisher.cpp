/*
 * Compares each output's cached file with the one in the package folder, makes what differs on
 * several threads, and links the results from the cache into the package. The cache path comes
 * from the output's key, so a changed key leads to a new file and an unchanged one to no work.
 * Published names add up over the calls to publish, and removeOthers deletes by that set, so it
 * must run after the last of them.
 */
#include "package/Publisher.h"

#include "Files.h"
#include "support/Error.h"

#include <QFile>
#include <QThread>
#include <QUuid>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <thread>

namespace oskelund::packager {
namespace {

namespace fs = std::filesystem;

// True when both paths lead to one file on disk, as hard links do. A missing file gives false, and
// so does a mere copy, which is therefore copied afresh on every run.
bool isSameFile(const QString& one, const QString& other)
{
    std::error_code missing;
    return fs::equivalent(one.toStdString(), other.toStdString(), missing);
}

void linkOrCopy(const QString& from, const QString& to)
{
    const fs::path target = to.toStdString();
    std::error_code failure;
    fs::create_directories(target.parent_path(), failure);
    // A hard link cannot be made over an existing name. Each of these calls resets `failure`, so
    // the test below sees only how the link went, which fails for instance across file systems.
    fs::remove(target, failure);
    fs::create_hard_link(from.toStdString(), target, failure);
    if (failure)
        writeFile(to, readFile(from));
}

// Returns the messages of the failures, sorted and without repeats.
QStringList inParallel(const std::vector<const Output*>& outputs,
                       const std::function<void(const Output&)>& work, const Publisher::Progress& progress)
{
    std::atomic<std::size_t> next = 0;
    std::mutex mutex;
    QStringList faults;
    int done = 0;
    const auto workThrough = [&] {
        // Each thread takes the next index nobody has had, so one slow output does not hold up the
        // rest.
        for (std::size_t i = next++; i < outputs.size(); i = next++) {
            try {
                work(*outputs[i]);
            } catch (const std::exception& error) {
                const std::lock_guard lock(mutex);
                faults << QString::fromUtf8(error.what());
            }
            // The lock also covers the callback: calls come from worker threads, but one at a time
            // and with a rising count. Failed outputs count as done.
            if (const std::lock_guard lock(mutex); progress)
                progress(++done, int(outputs.size()));
        }
    };

    std::vector<std::jthread> threads;
    threads.reserve(QThread::idealThreadCount());
    for (int i = 0; i < QThread::idealThreadCount(); ++i)
        threads.emplace_back(workThrough);
    // Destroying a jthread joins it, so from here `faults` needs no lock.
    threads.clear();
    faults.removeDuplicates();
    faults.sort();
    return faults;
}

} // namespace

Publisher::Publisher(QString packageFolder, QString cacheFolder, Progress progress)
    : m_packageFolder(std::move(packageFolder)), m_cacheFolder(std::move(cacheFolder)),
      m_progress(std::move(progress))
{
}

void Publisher::publish(const std::vector<Output>& outputs)
{
    std::vector<const Output*> outOfDate;
    for (const Output& output : outputs) {
        // Noted even when up to date, or removeOthers would delete it.
        m_published.insert(output.file);
        if (!isSameFile(cachePath(output), m_packageFolder + '/' + output.file))
            outOfDate.push_back(&output);
    }

    const auto update = [this](const Output& output) {
        if (!QFile::exists(cachePath(output)))
            store(output);
        linkOrCopy(cachePath(output), m_packageFolder + '/' + output.file);
    };
    if (const QStringList faults = inParallel(outOfDate, update, m_progress); !faults.isEmpty())
        throw Error(faults.join('\n'));
}

bool Publisher::has(const Output& output) const
{
    return QFile::exists(cachePath(output));
}

void Publisher::removeOthers() const
{
    for (const QString& file : filesUnder(m_packageFolder)) {
        if (!m_published.contains(file) && !QFile::remove(m_packageFolder + '/' + file))
            throw Error("cannot remove " + m_packageFolder + '/' + file);
    }
}

QString Publisher::cachePath(const Output& output) const
{
    // A key that starts ab12 in hex gives <cache>/ab/12..., which spreads the files over
    // subfolders.
    return m_cacheFolder + '/' + QString::fromLatin1(output.key.toHex()).insert(2, '/');
}

// The file gets its name only when it is whole. If another run gets there first, that one's file stays.
void Publisher::store(const Output& output) const
{
    const QString path = cachePath(output);
    // The random suffix keeps threads and runs with the same key apart, and the shared folder
    // makes the last step a mere rename.
    const QString partial = path + '.' + QUuid::createUuid().toString(QUuid::Id128);
    writeFile(partial, output.make());
    if (QFile::exists(path))
        QFile::remove(partial);
    else
        fs::rename(partial.toStdString(), path.toStdString());
}

} // namespace oskelund::packager
