#include "drawing/Colours.h"

#include "support/Error.h"

#include <array>
#include <cmath>

namespace oskelund::packager {

QColor colour(int number)
{
    // Each is the plainest example of its name, and the easily confused ones differ in lightness too.
    static constexpr std::array<QRgb, sharedColourCount> colours = {
        0x9ea4aa, 0xe02b27, 0x3aa845, 0x2374e1, 0xff8a14, 0xffdc1f, 0x8a3fc7, 0xff94c6, 0x8a5630,
    };
    if (number < 0 || number >= sharedColourCount)
        throw Error(QStringLiteral("there is no colour %1").arg(number));
    return QColor::fromRgb(colours[number]);
}

QColor mixed(QColor from, QColor to, double share)
{
    const auto mix = [share](int a, int b) { return qRound(std::lerp(a, b, share)); };
    return {mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()),
            from.alpha()};
}

QColor lighter(QColor colour, double share)
{
    return mixed(colour, Qt::white, share);
}

QColor darker(QColor colour, double share)
{
    return mixed(colour, Qt::black, share);
}

QColor translucent(QColor colour, double opacity)
{
    colour.setAlphaF(float(opacity));
    return colour;
}

QColor reshaded(QColor colour, int grey, int baseGrey)
{
    // Highlights stop well short of white, or red would turn pink; eyes and tyres stay nearly black.
    if (grey >= baseGrey)
        return lighter(colour, std::min(0.6, (grey - baseGrey) / 200.0));
    return darker(colour, std::pow(1 - double(grey) / baseGrey, 1.2));
}

} // namespace oskelund::packager
