#pragma once

#include "storage/PictureDatabase.h"

#include <QHash>

namespace oskelund::packager {

// What each picture of the tables of animals and vehicles shows, in the English words of the games' legends,
// such as "green dinosaur inside yellow car", by file. Their names are only numbers.
QHash<QString, QString> toyPictureWords(const PictureDatabase& database);

} // namespace oskelund::packager
