/*
 * Registers a factory under each screen name: two transitions, three menus and one game per
 * balloon theme. A screen is built only when its factory runs, and the factories hold the services
 * by reference, so the services must outlive them.
 */
#include "playtime/PlayTime.h"

#include "platform/Screens.h"
#include "playtime/BalloonScreen.h"
#include "playtime/MenuScreen.h"
#include "playtime/Transitions.h"

namespace oskelund {

void addPlayTimeScreens(Screens& screens, Services& services)
{
    const auto transition = [&services](TransitionScreen::Kind kind) {
        return [&services, kind] { return std::make_unique<TransitionScreen>(services, kind); };
    };
    const auto menu = [&services](MenuScreen::Kind kind) {
        return [&services, kind] { return std::make_unique<MenuScreen>(services, kind); };
    };
    screens.add(screenName::startPlayTime, transition(TransitionScreen::Start));
    screens.add(screenName::endPlayTime, transition(TransitionScreen::End));
    screens.add(screenName::selectPlayTime, menu(MenuScreen::Kinds));
    screens.add(screenName::balloonMenu, menu(MenuScreen::Balloons));
    screens.add(screenName::funMenu, menu(MenuScreen::Fun));
    for (BalloonTheme& theme : balloonThemeSettings()) {
        // Taken before the capture below moves the theme away.
        const QString name = theme.screen;
        screens.add(name, [&services, theme = std::move(theme)] {
            // The factory passes its own theme without moving it, so it can build the screen
            // again.
            return std::make_unique<BalloonScreen>(services, theme);
        });
    }
}

} // namespace oskelund
