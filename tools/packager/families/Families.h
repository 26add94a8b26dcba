#pragma once

#include "drawing/Colours.h"
#include "drawing/Drawing.h"
#include "drawing/Groups.h"
#include "drawing/Shapes.h"
#include "drawing/Text.h"
#include "package/Package.h"

namespace oskelund::packager {

// Calls add<Name>(Package&) of every <Name>.cpp in this folder, in alphabetical order, and then adds the
// games' icons. The build writes it.
void addAllFamilies(Package& package);

} // namespace oskelund::packager
