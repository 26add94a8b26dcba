#pragma once

#include <QImage>

namespace oskelund::packager {

// Raise it when withPalette changes.
inline constexpr int paletteRevision = 1;

// The image in at most 256 colours. Areas of one colour keep it exactly; soft edges take the nearest.
QImage withPalette(const QImage& image);

} // namespace oskelund::packager
