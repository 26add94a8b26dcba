/*
 * Turns the package's JSON list of albums into ColouringAlbum values, working out each page's
 * picture path from its place in the album.
 */
#include "playtime/colouring/Book.h"

#include "support/Error.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace oskelund {

std::vector<ColouringAlbum> readAlbums(const QString& packageDir)
{
    QFile file(packageDir + "/colouring/albums.json");
    if (!file.open(QIODevice::ReadOnly))
        throw Error("The package has no colouring book");
    std::vector<ColouringAlbum> albums;
    // Broken JSON or a missing list gives an empty array here, which the check after the loop
    // reports.
    for (const QJsonValue album :
         QJsonDocument::fromJson(file.readAll()).object().value("albums").toArray()) {
        ColouringAlbum read{album.toObject().value("name").toString(), {}};
        const QJsonArray pages = album.toObject().value("pages").toArray();
        for (int i = 0; i < pages.size(); ++i) {
            const QJsonObject page = pages[i].toObject();
            // Pictures are numbered from 1 in two digits, so the first page of "Animals" ends in
            // "Animals/01"; reordering pages changes their pictures.
            read.pages.push_back(
                {page.value("name").toString(),
                 QString("%1/colouring/%2/%3").arg(packageDir, read.name).arg(i + 1, 2, 10, QChar('0')),
                 page.value("colour").toInt(-1)});
        }
        albums.push_back(std::move(read));
    }
    if (albums.empty())
        throw Error("The package's colouring book is damaged");
    return albums;
}

} // namespace oskelund
