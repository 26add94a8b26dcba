#pragma once

namespace oskelund {

class Preferences;

// Overwrites the first student's histories with a made-up summer of 2021, for trying out tables and graphs.
void storeSampleHistory(Preferences& preferences);

} // namespace oskelund
