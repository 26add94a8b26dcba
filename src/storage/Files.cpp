#include "storage/Files.h"

#include "support/Error.h"

#include <QDir>
#include <QSaveFile>

#include <sys/file.h>

#include <thread>

namespace oskelund {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFile::NoError)
        throw Error(QString("Cannot read %1: %2").arg(path, file.errorString()));
    content.squeeze(); // reading to the end leaves room for as much again, in case the file grew
    return content;
}

void writeFileAtomically(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    // QSaveFile::commit() overlooks a failure of its own last flush, so flush first.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush() ||
        !file.commit())
        throw WriteFailure(QString("Cannot write %1: %2").arg(path, file.errorString()), path);
}

bool staysInside(const QString& relativePath)
{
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
    return free == 1 ? QString() : damagedName(path, free - 1);
}

void renameFile(const QString& path, const QString& newPath)
{
    QFile file(path);
    if (!file.rename(newPath))
        throw Error(QString("Cannot rename %1: %2").arg(path, file.errorString()));
}

bool tryLock(QFile& openFile)
{
    return flock(openFile.handle(), LOCK_EX | LOCK_NB) == 0;
}

bool waitForFile(const QString& path, Duration pause)
{
    for (int attemptsLeft = 10; attemptsLeft > 0; --attemptsLeft) {
        QFile file(path);
        if (file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly) && tryLock(file))
            return true;
        std::this_thread::sleep_for(pause);
    }
    return false;
}

} // namespace oskelund
