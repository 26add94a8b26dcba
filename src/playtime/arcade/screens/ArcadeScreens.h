#pragma once

namespace oskelund {

class Screens;
struct Services;

// Every arcade game that a person can play to its end, under its screen's name.
void addArcadeScreens(Screens& screens, Services& services);

} // namespace oskelund
