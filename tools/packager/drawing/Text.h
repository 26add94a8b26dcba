#pragma once

#include "drawing/Drawing.h"
#include "language/Language.h"

namespace oskelund::packager {

struct TextStyle {
    double size = 48; // of the font, before any shrinking
    QColor colour = QColor(0x2b, 0x31, 0x3a);
    bool bold = false;
    Language language = Language::EN; // chooses the direction and the regional letter forms
};

// Words in any of our scripts, centred in a box and shrunk if they would not fit. "\n" starts a new line.
// A character that the Noto fonts lack fails the build.
Drawing text(const QString& words, const QRectF& box, const TextStyle& style = {},
             std::source_location where = std::source_location::current());

} // namespace oskelund::packager
