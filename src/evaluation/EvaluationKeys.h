#pragma once

#include "progress/Keys.h"

// The preferences that only the evaluation uses.
namespace oskelund::keys {

// Each evaluated person agrees for themselves; the device's first student keeps the unprefixed key.
inline const StudentKey<bool> informedConsent{evaluationConsent.name};

} // namespace oskelund::keys
