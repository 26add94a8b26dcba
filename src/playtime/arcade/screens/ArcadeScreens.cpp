#include "playtime/arcade/screens/ArcadeScreens.h"

#include "platform/Screens.h"
#include "playtime/arcade/screens/BasketballScreen.h"
#include "playtime/arcade/screens/ChaseScreen.h"
#include "playtime/arcade/screens/FlightScreen.h"
#include "playtime/arcade/screens/GalleryScreen.h"
#include "playtime/arcade/screens/JumpScreen.h"
#include "playtime/arcade/screens/TowerScreen.h"

namespace oskelund {
namespace {

// A game's screen under its name, made with these arguments after the services.
template <typename Game, typename... Arguments>
void add(Screens& screens, QStringView name, Services& services, const Arguments&... arguments)
{
    screens.add(name, [&services, &arguments...] { return std::make_unique<Game>(services, arguments...); });
}

} // namespace

// One line a game, added once it can be played to its end.
void addArcadeScreens(Screens& screens, Services& services)
{
    add<BasketballScreen>(screens, BasketballScreen::screen, services);
    add<GalleryScreen>(screens, GalleryScreen::screenName, services);
    add<JumpScreen>(screens, JumpScreen::screen, services);
    add<FlightScreen>(screens, u"SFGGame", services);
    for (const arcade::chase::Track& track : arcade::chase::tracks())
        add<ChaseScreen>(screens, track.screen, services, track);
    for (const arcade::tower::Stage& stage : arcade::tower::stages())
        add<TowerScreen>(screens, stage.screen, services, stage);
}

} // namespace oskelund
