#pragma once

#include "stored/SceneBuilder.h"

namespace oskelund::packager {

// "Notice Differences in Shapes": objects go onto their silhouettes, and at the top come jigsaws.
void addSilhouetteLevels(SceneBuilder& builder);
void addJigsawLevels(SceneBuilder& builder);

// "Notice Differences in Patterns": cut-outs go back into a larger picture.
void addCutOutLevels(SceneBuilder& builder);

} // namespace oskelund::packager
