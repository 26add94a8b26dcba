#pragma once

#include "package/Output.h"
#include "storage/PictureDatabase.h"

namespace oskelund::packager {

struct DatabaseRow {
    PictureTable table;
    PictureRow picture;
};

// "images.sqlite", with every table, even those that have no rows.
Output databaseOutput(const std::vector<DatabaseRow>& rows);

} // namespace oskelund::packager
