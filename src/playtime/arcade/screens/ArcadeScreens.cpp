#include "playtime/arcade/screens/ArcadeScreens.h"

#include "platform/Screens.h"

namespace oskelund {

void addArcadeScreens(Screens& /*screens*/, Services& /*services*/)
{
    // One line a game, added once it can be played to its end:
    //     screens.add(u"SGTGame", [&services] { return std::make_unique<GalleryScreen>(services); });
}

} // namespace oskelund
