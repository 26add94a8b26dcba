#include "package/Png.h"

#include "support/Error.h"

#include <QBuffer>

#include <libimagequant.h>
#include <omp.h>

#include <span>

namespace oskelund::packager {
namespace {

// Backgrounds are few, and their long gradients would show bands.
constexpr qsizetype mostPixelsForPalette = 1'000'000;
constexpr int lowestPaletteQuality = 90; // of 100
constexpr int paletteSpeed = 7;          // of 10

// Flat drawings lose nothing to be seen in 256 colours, and their files are less than half the size.
std::optional<QImage> withPalette(const QImage& image)
{
    // Every core is busy already, and the palette must not depend on how many there are.
    omp_set_num_threads(1);
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    const std::unique_ptr<liq_attr, void (*)(liq_attr*)> settings(liq_attr_create(), liq_attr_destroy);
    liq_set_speed(settings.get(), paletteSpeed);
    liq_set_quality(settings.get(), lowestPaletteQuality, 100);
    const std::unique_ptr<liq_image, void (*)(liq_image*)> source(
        liq_image_create_rgba(settings.get(), rgba.constBits(), rgba.width(), rgba.height(), 0),
        liq_image_destroy);
    liq_result* quantised = nullptr;
    if (liq_image_quantize(source.get(), settings.get(), &quantised) != LIQ_OK)
        return std::nullopt;
    const std::unique_ptr<liq_result, void (*)(liq_result*)> owner(quantised, liq_result_destroy);

    QImage indexed(image.size(), QImage::Format_Indexed8);
    std::vector<uchar*> rows(indexed.height());
    for (int y = 0; y < indexed.height(); ++y)
        rows[y] = indexed.scanLine(y);
    liq_set_dithering_level(quantised, 0);
    if (liq_write_remapped_image_rows(quantised, source.get(), rows.data()) != LIQ_OK)
        return std::nullopt;

    const liq_palette* palette = liq_get_palette(quantised);
    QList<QRgb> colours;
    for (const liq_color& entry : std::span(palette->entries, palette->count))
        colours << qRgba(entry.r, entry.g, entry.b, entry.a);
    indexed.setColorTable(colours);
    return indexed;
}

} // namespace

QByteArray encodePng(const QImage& image)
{
    constexpr int zlibLevel6 = 35; // on Qt's scale of quality
    const bool small = qsizetype(image.width()) * image.height() <= mostPixelsForPalette;
    QBuffer buffer;
    if (!(small ? withPalette(image).value_or(image) : image).save(&buffer, "PNG", zlibLevel6))
        throw Error("cannot encode a picture");
    return buffer.data();
}

} // namespace oskelund::packager
