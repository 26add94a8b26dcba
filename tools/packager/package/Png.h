#pragma once

#include <QImage>

namespace oskelund::packager {

// Raise it when encodePng changes.
inline constexpr int pngRevision = 2;

QByteArray encodePng(const QImage& image);

} // namespace oskelund::packager
