#pragma once

#include "package/Output.h"
#include "voice/Lexicon.h"

namespace oskelund::packager {

// One sound file for each entry of the lexicon.
std::vector<Output> clipOutputs(const Lexicon& lexicon);

// The file that ClipIndex reads. It measures the sounds among `outputs`, so they must be published first.
Output clipIndexOutput(const std::vector<Output>& outputs, const Lexicon& lexicon,
                       const QString& packageFolder);

} // namespace oskelund::packager
