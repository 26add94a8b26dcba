/*
 * Gathers the silhouette, jigsaw and cut-out levels in one builder, then packs its scenes as a
 * single compact scenes.xml.
 */
#include "families/Families.h"

#include "stored/Levels.h"

namespace oskelund::packager {

void addStoredGames(Package& package)
{
    SceneBuilder builder(package);
    addSilhouetteLevels(builder);
    addJigsawLevels(builder);
    addCutOutLevels(builder);
    package.file("scenes.xml", builder.scenes().toXml(StoredScenes::Form::Compact));
}

} // namespace oskelund::packager
