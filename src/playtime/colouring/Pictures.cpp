/*
 * Reads and writes the colouring book's PNG files. save stores a page's colouring, and an icon
 * scaled from the picture, under the paths that colouring and icon read back. exportPicture writes
 * a separate file under a name made from the time. Both make their folder first and throw Error on
 * failure.
 */
#include "playtime/colouring/Pictures.h"

#include "support/Error.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace oskelund {
namespace {

// A QIODevice has no file name, so callers set the object name that the error shows.
void writePng(QIODevice& file, const QImage& image)
{
    if (!image.save(&file, "PNG"))
        throw Error(QString("Could not write the picture %1").arg(file.objectName()));
}

} // namespace

QString ColouringStore::path(const QString& page, const QString& kind) const
{
    return m_folder + '/' + page + '.' + kind + ".png";
}

QImage ColouringStore::colouring(const QString& page) const
{
    return QImage(path(page, "colouring"));
}

QImage ColouringStore::icon(const QString& page) const
{
    return QImage(path(page, "icon"));
}

void ColouringStore::save(const QString& page, const QImage& colouring, const QImage& picture) const
{
    if (!QDir().mkpath(m_folder))
        throw Error("Could not make the folder of the colouring book");
    const QImage icon = picture.scaled(iconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    for (const auto& [kind, image] : {std::pair{"colouring", colouring}, std::pair{"icon", icon}}) {
        // An exception before commit leaves the old file as it was. The files are committed one by
        // one, so a failure on the icon still keeps the new colouring.
        QSaveFile file(path(page, kind));
        file.setObjectName(file.fileName());
        if (!file.open(QIODevice::WriteOnly))
            throw Error("Could not save a page of the colouring book");
        writePng(file, image);
        if (!file.commit())
            throw Error("Could not save a page of the colouring book");
    }
}

QString exportName(const QDateTime& time)
{
    // Hours 0 and 12 both become 12, while 15:04:05 starts the name with 03-04-05.
    const int hour = time.time().hour() % 12 == 0 ? 12 : time.time().hour() % 12;
    return QString("%1-%2").arg(hour, 2, 10, QChar('0')).arg(time.toString("mm-ss_dd-MM-yy"));
}

QString exportPicture(const QImage& picture, const QString& folder, const QDateTime& time)
{
    if (!QDir().mkpath(folder))
        throw Error("Could not make the folder for the pictures");
    // Being in the target folder keeps the rename on one file system; an exception removes the
    // file.
    QTemporaryFile file(folder + "/.export-XXXXXX.png");
    file.setObjectName(folder);
    if (!file.open())
        throw Error("Could not save the picture");
    writePng(file, picture);
    file.close();
    // Renaming never replaces a file, so two exports in the same second keep both pictures.
    const QString base = folder + '/' + exportName(time);
    for (int n = 1;; ++n) {
        const QString target = n == 1 ? base + ".png" : QString("%1_%2.png").arg(base).arg(n);
        if (!QFile::exists(target) && file.rename(target)) {
            // The object now carries the final name and would otherwise delete the export when
            // destroyed.
            file.setAutoRemove(false);
            return target;
        }
        if (n > 1000)
            throw Error("Could not name the picture");
    }
}

QString exportFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + "/ColoringBook";
}

} // namespace oskelund
