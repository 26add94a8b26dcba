#pragma once

#include "support/Error.h"
#include "support/Log.h"

namespace oskelund {

// What an answer changes must not take the app down with it if the disk refuses.
template <typename Change>
void safely(Change change)
{
    try {
        change();
    } catch (const Error& error) {
        qCWarning(logApp) << "###STATISTICS:" << error.what();
    }
}

} // namespace oskelund
