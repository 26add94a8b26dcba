#pragma once

#include "playtime/colouring/Palette.h"

#include <QString>
#include <QStringList>

#include <vector>

// The colouring book's albums and pages as the package lists them.
namespace oskelund {

struct ColouringPage {
    QString name;     // such as "Animals-01", which also names the user's files of the page
    QString pictures; // the package's files of the page, less ".outline.png" and so on
    int colour = -1;  // the palette place that the page starts with
};

struct ColouringAlbum {
    QString name;
    std::vector<ColouringPage> pages;
};

// Reads "colouring/albums.json" of the package. Throws Error when it is missing or damaged.
std::vector<ColouringAlbum> readAlbums(const QString& packageDir);

} // namespace oskelund
