#pragma once

namespace oskelund {

class Screens;
struct Services;

// The screens of the first start, of registration and of the profiles.
void addOnboardingScreens(Screens& screens, Services& services);

} // namespace oskelund
