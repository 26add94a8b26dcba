#pragma once

#include "package/Package.h"
#include "package/Publisher.h"

namespace oskelund::packager {

struct Folders {
    QString content;
    QString noto; // the npm package
    QString cache;
    QString package;
};

// Makes the package from the content and from what `addFamilies` describes. Faults throw Error.
void makePackage(const Folders& folders, const std::function<void(Package&)>& addFamilies,
                 const Publisher::Progress& progress = {});

} // namespace oskelund::packager
