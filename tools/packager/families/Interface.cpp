/*
 * Adds two sets of square pictures from drawings of the same names, so a new glyph or mascot part
 * needs both a drawing and an entry in its list here.
 */
#include "families/Families.h"

namespace oskelund::packager {

// The glyphs of controls, which the app colours, and the parts that it puts the mascot together from.
void addInterface(Package& package)
{
    constexpr QSize glyphSize(80, 80);
    // The loop variable is a QString because "ui/" + glyph would not compile with two plain
    // character pointers.
    for (const QString glyph :
         {"back",    "balloon",  "butterfly", "chart",    "check", "close",  "code",   "compass", "flower",
          "globe",   "heart",    "home",      "info",     "leaf",  "mail",   "menu",   "minus",   "next",
          "note",    "note_off", "play",      "plus",     "power", "repeat", "ribbon", "ring",    "settings",
          "sparkle", "star",     "upload",    "download", "pause", "spinner"})
        package.picture("ui/" + glyph, glyphSize, art("ui/" + glyph).placed(boxOf(glyphSize)));

    constexpr QSize partSize(120, 120);
    for (const QString part : {"body", "eyes_closed", "eyes_happy", "eyes_open", "hand_open", "hand_thumb",
                               "mouth_open", "mouth_pondering", "mouth_smile"})
        package.picture("mascot/" + part, partSize, art("mascot/" + part).placed(boxOf(partSize)));
}

} // namespace oskelund::packager
