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

// Outputs made from the package once the rest of it is published: a key of all that went into it, and
// whether the cache has an output already.
using LaterOutputs =
    std::function<std::vector<Output>(const Key& package, const std::function<bool(const Output&)>& cached)>;

// Makes the package from the content and from what `addFamilies` describes. Faults throw Error.
void makePackage(const Folders& folders, const std::function<void(Package&)>& addFamilies,
                 const Publisher::Progress& progress = {}, const LaterOutputs& later = {});

} // namespace oskelund::packager
