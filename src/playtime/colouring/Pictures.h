#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>

// Where the colouring book keeps the user's pictures: each page's colouring and icon in the data folder, and
// the finished pictures that the user exports in a folder of their own.
namespace oskelund {

class ColouringStore {
public:
    static constexpr QSize iconSize{440, 330};

    explicit ColouringStore(QString folder) : m_folder(std::move(folder)) {}

    // A null image when the page was never coloured or its file cannot be read.
    QImage colouring(const QString& page) const;
    QImage icon(const QString& page) const;

    // Each file is replaced whole or not at all, so that a stop at any moment leaves the last stroke's state.
    void save(const QString& page, const QImage& colouring, const QImage& picture) const;

    // "colouring" or "icon"
    QString path(const QString& page, const QString& kind) const;

private:
    QString m_folder;
};

// "hh-mm-ss_dd-MM-yy" with the hour from 01 to 12.
QString exportName(const QDateTime& time);

// Writes the picture as PNG under that name in the folder, or with "_2", "_3" ... before ".png" when the name
// is taken; never replaces a file. Returns the file's path. Throws Error when it cannot be written.
QString exportPicture(const QImage& picture, const QString& folder, const QDateTime& time);

// The user's own folder for the finished pictures: "ColoringBook" in their Pictures folder.
QString exportFolder();

} // namespace oskelund
