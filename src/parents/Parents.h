#pragma once

namespace oskelund {

class Screens;
struct Services;

// The caregivers' screens: the parents' area and what opens from it.
void addParentScreens(Screens& screens, Services& services);

} // namespace oskelund
