#pragma once

namespace oskelund {

class CloudRequests;
class Screens;
struct Services;

// The caregivers' screens: the parents' area and what opens from it. `cloud` is null where the
// deployment has no cloud.
void addParentScreens(Screens& screens, Services& services, CloudRequests* cloud = nullptr);

} // namespace oskelund
