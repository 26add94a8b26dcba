#pragma once

#include <QColor>
#include <QList>

// The colouring book's colours.
namespace oskelund {

struct Palette {
    QList<QColor> colours;
    int defaultColour = 3;

    // The colour a page opens with: its own when the palette has it, else the palette's, else the first.
    int startingColour(int pageColour) const;
};

Palette colouringPalette();

} // namespace oskelund
