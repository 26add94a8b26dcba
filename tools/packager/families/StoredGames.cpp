#include "families/Families.h"

#include "storage/StoredScenes.h"

namespace oskelund::packager {

void addStoredGames(Package& package)
{
    package.file("scenes.xml", StoredScenes({}, {globalScale, globalScale}).toXml());
}

} // namespace oskelund::packager
