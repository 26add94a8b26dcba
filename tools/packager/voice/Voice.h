#pragma once

#include "language/Language.h"
#include "platform/audio/Sound.h"

namespace oskelund::packager {

// The synthesiser's command for a language, less what to say and where to put it.
QStringList voiceCommand(Language language);

// Throws Error if the speech comes out silent, in another language, or as the names of letters.
Sound synthesise(Language language, const QString& words);

} // namespace oskelund::packager
