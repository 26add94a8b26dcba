#pragma once

#include "storage/Preferences.h"

// The ids of the videos on offer at play time. There are none until a caregiver fetches a channel's list.
namespace oskelund {

QStringList loadVideoIds(const Preferences& preferences);
void storeVideoIds(Preferences& preferences, const QStringList& ids);

} // namespace oskelund
