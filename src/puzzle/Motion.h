#pragma once

#include "games/GameTypes.h"
#include "support/Clock.h"

namespace oskelund {

// Motions are functions of time and not left to the view, because a piece may be caught on its way.

// A released piece glides this long to its target or its home.
inline constexpr Duration glideTime{250};
double glideProgress(Duration elapsed);

struct EntryPose {
    double progress = 1; // of the pieces, from beside the stage to their homes
    double pieceScale = 1;
    double firstFixedScale = 1;
};

Duration entryTime(Entry entry);
EntryPose entryPose(Entry entry, Duration elapsed);
// The most that an entry scales a picture up. A held piece grows a little more, too little to lose detail.
double largestEntryScale(Entry entry);
// Whether an entry draws pictures far below the size they are made, so that they need mipmaps: one that grows
// starts from nothing. Pieces that bounce in are made at twice the size they rest at, and the smooth filter
// alone draws them at half of it.
bool drawsPicturesSmaller(Entry entry);

} // namespace oskelund
