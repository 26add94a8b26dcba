/*
 * Writes and lists files for the packager, and formats the places that its messages name.
 */
#include "Files.h"

#include "support/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

namespace oskelund::packager {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // QFile buffers what it is given, so a full disk may show only at flush().
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        throw Error(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
}

QStringList filesUnder(const QString& folder)
{
    // With exactly one slash at the end, the root's length is what mid() has to cut: below "a/b/",
    // "a/b/c/d.png" becomes "c/d.png".
    const QString root = QDir::cleanPath(folder) + '/';
    QStringList files;
    std::error_code missing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root.toStdString(), missing)) {
        if (!entry.is_directory())
            files << QString::fromStdString(entry.path().native()).mid(root.size());
    }
    // The file system lists entries in no fixed order.
    files.sort();
    return files;
}

QString place(const QString& file, int line)
{
    return file + ':' + QString::number(line);
}

QString place(const std::source_location& location)
{
    return place(QString::fromUtf8(location.file_name()), int(location.line()));
}

} // namespace oskelund::packager
