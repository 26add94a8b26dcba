/*
 * Registers the screen for restoring by e-mail; its factory captures services and backups by
 * reference, so both must outlive its use.
 */
#include "restore/Restore.h"

#include "cloud/Backups.h"
#include "platform/Screens.h"
#include "restore/RestoreDataFromEmail.h"

namespace oskelund {

void addRestoreScreens(Screens& screens, Services& services, Backups& backups)
{
    if (!backups.configured())
        return;
    screens.add(screenName::restoreFromEmail,
                [&services, &backups] { return std::make_unique<RestoreDataFromEmail>(services, backups); });
}

} // namespace oskelund
