#include "playtime/arcade/screens/ArcadeScreens.h"

#include "platform/Screens.h"
#include "playtime/arcade/screens/BasketballScreen.h"
#include "playtime/arcade/screens/ChaseScreen.h"
#include "playtime/arcade/screens/FlightScreen.h"
#include "playtime/arcade/screens/GalleryScreen.h"
#include "playtime/arcade/screens/JumpScreen.h"
#include "playtime/arcade/screens/TowerScreen.h"

namespace oskelund {

// One line a game, added once it can be played to its end.
void addArcadeScreens(Screens& screens, Services& services)
{
    screens.add(BasketballScreen::screen,
                [&services] { return std::make_unique<BasketballScreen>(services); });
    screens.add(GalleryScreen::screenName, [&services] { return std::make_unique<GalleryScreen>(services); });
    screens.add(JumpScreen::screen, [&services] { return std::make_unique<JumpScreen>(services); });
    screens.add(u"SFGGame", [&services] { return std::make_unique<FlightScreen>(services); });
    for (const arcade::chase::Track& track : arcade::chase::tracks())
        screens.add(track.screen,
                    [&services, &track] { return std::make_unique<ChaseScreen>(services, track); });
    for (const arcade::tower::Stage& stage : arcade::tower::stages())
        screens.add(stage.screen,
                    [&services, &stage] { return std::make_unique<TowerScreen>(services, stage); });
}

} // namespace oskelund
