#pragma once

#include <QString>

namespace oskelund::packager {

// Throws Error if eSpeak NG's IPA for some words shows that it left their language or named their letters.
void checkPronunciation(const QString& words, const QString& ipa);

} // namespace oskelund::packager
