#pragma once

#include <QImage>

#include <algorithm>
#include <span>

namespace oskelund {

// The smallest box around the pixels that are at least this opaque, in an image of 32 bits to the pixel.
inline QRect inkBox(const QImage& image, int faintestAlpha)
{
    const auto shows = [faintestAlpha](QRgb pixel) { return qAlpha(pixel) >= faintestAlpha; };
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const std::span row(reinterpret_cast<const QRgb*>(image.constScanLine(y)), image.width());
        const auto first = std::find_if(row.begin(), row.end(), shows);
        if (first == row.end())
            continue;
        const auto end = std::find_if(row.rbegin(), row.rend(), shows).base();
        ink |= QRect(int(first - row.begin()), y, int(end - first), 1);
    }
    return ink;
}

} // namespace oskelund
