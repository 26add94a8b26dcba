#include "families/Families.h"

namespace oskelund::packager {

// Flat discs, because a shaded one would be taken for a ball. The rim lifts yellow off a pale background.
void addColourCards(Package& package)
{
    constexpr QSize size(210, 210);
    for (int number = Red; number <= Brown; ++number) {
        const QColor paint = colour(number);
        package.picture(QStringLiteral("colr_%1").arg(number), size,
                        ellipse(boxOf(size, 18), paint, {darker(paint, 0.14), 3}));
    }
}

} // namespace oskelund::packager
