#include "restore/Restore.h"

#include "cloud/Backups.h"
#include "platform/Screens.h"
#include "restore/RestoreDataFromEmail.h"

#include <memory>

namespace oskelund {

void addRestoreScreens(Screens& screens, Services& services, Backups& backups)
{
    if (!backups.configured())
        return;
    auto kept = std::make_shared<RestoreDataFromEmail::Typed>();
    screens.add(screenName::restoreFromEmail, [&services, &backups, kept] {
        return std::make_unique<RestoreDataFromEmail>(services, backups, *kept);
    });
}

} // namespace oskelund
