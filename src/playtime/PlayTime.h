#pragma once

namespace oskelund {

class Screens;
struct Services;

// The reward after the day's path: the transitions, the menus and the games that are built.
void addPlayTimeScreens(Screens& screens, Services& services);

} // namespace oskelund
