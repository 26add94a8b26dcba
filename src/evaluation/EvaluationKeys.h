#pragma once

#include "progress/Keys.h"

// The preferences that only the evaluation uses.
namespace oskelund::keys {

} // namespace oskelund::keys
