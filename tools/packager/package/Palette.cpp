#include "package/Palette.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace oskelund::packager {
namespace {

constexpr int paletteSize = 256;

// One colour of the image. It is premultiplied, so that differences count for as much as they show.
struct Shade {
    QRgb colour = 0;
    qint64 pixels = 0;
    int nearest = 0;     // entry of the palette
    int error = 1 << 20; // its squared distance
};

int squaredDistance(QRgb a, QRgb b)
{
    int sum = 0;
    for (const int shift : {0, 8, 16, 24}) {
        const int difference = int(a >> shift & 0xff) - int(b >> shift & 0xff);
        sum += difference * difference;
    }
    return sum;
}

// Calls visit(y, x, length, colour) for each run of like pixels.
template <typename Visit>
void forEachRun(const QImage& image, Visit visit)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int start = 0, end = 0; start < image.width(); start = end) {
            while (end < image.width() && row[end] == row[start])
                ++end;
            visit(y, start, end - start, row[start]);
        }
    }
}

// Adds, one at a time, the shade that the palette so far serves worst.
QList<QRgb> choosePalette(std::vector<Shade>& shades)
{
    QList<QRgb> palette;
    while (palette.size() < std::min<qsizetype>(paletteSize, shades.size())) {
        const QRgb chosen =
            std::ranges::max(shades, {}, [](const Shade& s) { return s.pixels * s.error; }).colour;
        for (Shade& shade : shades) {
            if (const int error = squaredDistance(shade.colour, chosen); error < shade.error) {
                shade.error = error;
                shade.nearest = int(palette.size());
            }
        }
        palette << qUnpremultiply(chosen);
    }
    return palette;
}

} // namespace

QImage withPalette(const QImage& image)
{
    const QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    std::vector<Shade> shades;
    std::unordered_map<QRgb, std::size_t> indexOf;
    forEachRun(source, [&](int, int, int length, QRgb colour) {
        const auto [entry, isNew] = indexOf.try_emplace(colour, shades.size());
        if (isNew)
            shades.push_back({colour});
        shades[entry->second].pixels += length;
    });

    QImage indexed(source.size(), QImage::Format_Indexed8);
    indexed.setColorTable(choosePalette(shades));
    forEachRun(source, [&](int y, int x, int length, QRgb colour) {
        std::fill_n(indexed.scanLine(y) + x, length, uchar(shades[indexOf[colour]].nearest));
    });
    return indexed;
}

} // namespace oskelund::packager
