#include "parents/Parents.h"

#include "parents/ParentCorner.h"
#include "platform/Screens.h"

namespace oskelund {

void addParentScreens(Screens& screens, Services& services)
{
    screens.add(screenName::parentCorner, [&services] { return std::make_unique<ParentCorner>(services); });
}

} // namespace oskelund
