#pragma once

#include "storage/Files.h"

#include <QStringList>

#include <source_location>

namespace oskelund::packager {

// Makes the missing folders, and does not wait for the disk. Throws Error.
void writeFile(const QString& path, const QByteArray& bytes);

// All files in a folder and below it, relative to it and sorted. A missing folder has none.
QStringList filesUnder(const QString& folder);

// "file:line", with which every complaint about content begins.
QString place(const QString& file, int line);
QString place(const std::source_location& location);

} // namespace oskelund::packager
