#include "playtime/colouring/Palette.h"

namespace oskelund {

int Palette::startingColour(int pageColour) const
{
    const auto inside = [&](int i) { return i >= 0 && i < colours.size(); };
    if (inside(pageColour))
        return pageColour;
    return inside(defaultColour) ? defaultColour : 0;
}

Palette colouringPalette()
{
    // Bright, well-apart colours first, then the browns and greys that animals and wheels need.
    return {{QColor(0xe5, 0x39, 0x35), QColor(0xfb, 0x8c, 0x00), QColor(0xfd, 0xd8, 0x35),
             QColor(0x43, 0xa0, 0x47), QColor(0x00, 0xac, 0xc1), QColor(0x1e, 0x88, 0xe5),
             QColor(0x5e, 0x35, 0xb1), QColor(0xd8, 0x1b, 0x60), QColor(0xf4, 0x8f, 0xb1),
             QColor(0xa1, 0x88, 0x7f), QColor(0x6d, 0x4c, 0x41), QColor(0xff, 0xcc, 0xbc),
             QColor(0x9e, 0x9e, 0x9e), QColor(0x21, 0x21, 0x21)},
            3};
}

} // namespace oskelund
