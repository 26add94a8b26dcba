/*
 * Adds the app's icon as a single picture of 256 by 256.
 */
#include "families/Families.h"

namespace oskelund::packager {

void addAppIcon(Package& package)
{
    constexpr QSize size(256, 256);
    package.picture("app_icon", size, art("app/icon").fit(boxOf(size, 8)));
}

} // namespace oskelund::packager
