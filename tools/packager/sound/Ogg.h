#pragma once

#include "platform/audio/Sound.h"

namespace oskelund::packager {

// Ogg Vorbis, the same bytes on every run.
QByteArray encodeOgg(const Sound& sound);

// Much quicker than opening a decoder, which tells with thousands of clips. None if it is not Ogg Vorbis.
std::optional<Duration> oggLength(QByteArray bytes);

} // namespace oskelund::packager
