/*
 * Registers both screens as functions that build a new one at each call; they hold a reference to
 * the services, which must outlive them.
 */
#include "parents/Parents.h"

#include "parents/ParentCorner.h"
#include "parents/ParentTour.h"
#include "platform/Screens.h"

namespace oskelund {

void addParentScreens(Screens& screens, Services& services, CloudRequests* cloud)
{
    screens.add(screenName::parentCorner,
                [&services, cloud] { return std::make_unique<ParentCorner>(services, cloud); });
    screens.add(screenName::parentTour, [&services] { return std::make_unique<ParentTour>(services); });
}

} // namespace oskelund
