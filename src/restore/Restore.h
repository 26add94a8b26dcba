#pragma once

namespace oskelund {

class Backups;
class Screens;
struct Services;

// The screen that brings a backup back by e-mail, where the deployment has a cloud.
void addRestoreScreens(Screens& screens, Services& services, Backups& backups);

} // namespace oskelund
