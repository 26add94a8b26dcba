// Before Qt, which makes a macro of a word that GLib uses.
#include <librsvg/rsvg.h>

#include "Files.h"
#include "drawing/Colours.h"
#include "drawing/Node.h"
#include "drawing/Studio.h"
#include "support/Error.h"

#include <QPainter>

namespace oskelund::packager {
namespace {

// Returns only on success. Otherwise the message is copied out first, because g_clear_error()
// frees the error it belongs to and sets the caller's pointer to null. A failure that left no
// error gets a general message.
void check(bool succeeded, GError*& error)
{
    if (succeeded)
        return;
    const QString message = error ? QString::fromUtf8(error->message).trimmed() : "cannot be drawn";
    g_clear_error(&error);
    throw Error(message);
}

// The artwork on a page of this many pixels. The transform goes into the document, because librsvg sizes
// the layers of translucent and clipped groups wrongly when cairo's own matrix turns or mirrors.
QByteArray onPage(const Artwork& artwork, const QTransform& t, QSize size)
{
    // Three nested elements: the page in pixels, a group that carries the transform, and a
    // viewport that puts the artwork on its frame. The markup is taken from its first "<svg",
    // since an XML declaration may not stand inside another document.
    const QRectF& frame = artwork.frame;
    return QString::asprintf(R"(<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">)"
                             R"x(<g transform="matrix(%f %f %f %f %f %f)">)x"
                             R"(<svg x="%f" y="%f" width="%f" height="%f">)",
                             size.width(), size.height(), t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy(),
                             frame.x(), frame.y(), frame.width(), frame.height())
               .toUtf8() +
           artwork.markup.mid(artwork.markup.indexOf("<svg")) + "</svg></g></svg>";
}

// The stylesheet has to be set between loading and rendering. The handle frees itself when a check
// throws.
QImage rasterise(const Artwork& artwork, const QByteArray& css, const QTransform& t, QSize size)
{
    const QByteArray page = onPage(artwork, t, size);
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(page.data()), page.size(), &error),
        g_object_unref);
    check(bool(handle), error);
    check(rsvg_handle_set_stylesheet(handle.get(), reinterpret_cast<const guint8*>(css.data()), css.size(),
                                     &error),
          error);

    // Cairo draws straight into the image's own memory, so the image must outlive the surface and
    // have the layout of cairo's 32-bit ARGB.
    QImage image = transparentImage(size);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        image.bits(), CAIRO_FORMAT_ARGB32, size.width(), size.height(), int(image.bytesPerLine()));
    cairo_t* cairo = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(size.width()), double(size.height())};
    // The result is kept and checked only after both destroy calls, because check() throws and
    // would leak the context and the surface.
    const bool drawn = rsvg_handle_render_document(handle.get(), cairo, &viewport, &error);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    check(drawn, error);
    return image;
}

// A leaf that draws one SVG document. Its key covers origin and source but not the place of the
// call, so equal drawings made in different places share a key. The base is initialised first, so
// the key is computed before the source is moved away.
class Svg final : public Node {
public:
    enum Origin { Art, Noto, Inline };

    // `source` is a name, or for Inline the markup itself.
    Svg(Origin origin, QString source, const std::source_location& where)
        : Node(keyOf("svg", int(origin), source), {}), m_origin(origin), m_source(std::move(source)),
          m_where(where)
    {
    }

    // The node's key holds only a name for Art and Noto, so what the name stands for is added
    // here. Inline adds nothing, as its whole markup is already in the key.
    void digestSources(Studio& studio, QCryptographicHash& digest) const override
    {
        if (m_origin == Art)
            digest.addData(artwork(studio).key);
        else if (m_origin == Noto)
            digest.addData(studio.library().notoEdition());
    }

    QRectF frame(Studio& studio) const override { return artwork(studio).frame; }
    QRectF reach(Studio& studio) const override { return frame(studio); }

    // Rasterised at its final size and angle, so that it is never resampled.
    void paint(const Canvas& canvas) const override
    {
        const Artwork source = artwork(canvas.studio);
        const QRect area = pixelsOf(source.frame, canvas.painter);
        if (area.isEmpty())
            return;
        // Applies the painter's transform, then moves the area's corner to the page's origin. With
        // the area at (30, 40), a point that the painter puts at (35, 42) lands on (5, 2).
        const QTransform local = canvas.painter.transform() * QTransform::fromTranslate(-area.x(), -area.y());
        // Everything that changes the pixels has to be in this key, including the styles handed
        // down by the nodes above.
        const QImage image = canvas.studio.remembered(keyOf(key(), canvas.css, local, area.size()), [&] {
            try {
                return rasterise(source, canvas.css.toUtf8(), local, area.size());
            } catch (const Error& error) {
                // Names the artwork, but not inline markup, which could be very long. Errors from
                // artwork() arise outside this try and already carry the place, so it is not added
                // twice.
                throw Error(place(m_where) + ": " + (m_origin == Inline ? "SVG" : m_source) + ": " +
                            error.message());
            }
        });
        paintPixels(canvas.painter, area.topLeft(), image);
    }

private:
    Artwork artwork(Studio& studio) const
    {
        try {
            if (m_origin == Inline)
                return Artwork::fromMarkup(m_source.toUtf8());
            return m_origin == Art ? studio.library().art(m_source) : studio.library().noto(m_source);
        } catch (const Error& error) {
            throw Error(place(m_where) + ": " + error.message());
        }
    }

    Origin m_origin;
    QString m_source;
    std::source_location m_where;
};

// Draws its part with more CSS in force. Its own rules come after those from outside, so between
// equally strong rules the inner one wins: in a drawing tinted red and then blue by the same part
// name, red stays.
class Styled final : public Node {
public:
    Styled(const Drawing& drawing, QString css) : Node(keyOf("styled", css), {drawing}), m_css(std::move(css))
    {
    }

    void paint(const Canvas& canvas) const override
    {
        part().paint({canvas.studio, canvas.painter, canvas.css + m_css});
    }

private:
    QString m_css;
};

// Without !important, a style attribute in the artwork would win. name() gives #rrggbb, so the
// colour's alpha is dropped.
QString rule(const QString& selector, const char* property, QColor colour)
{
    return selector + '{' + property + ':' + colour.name() + " !important}";
}

} // namespace

Drawing art(const QString& name, std::source_location where)
{
    return makeDrawing<Svg>(Svg::Art, name, where);
}

Drawing noto(const QString& name, std::source_location where)
{
    return makeDrawing<Svg>(Svg::Noto, name, where);
}

Drawing svg(const QRectF& frame, const QString& elements, std::source_location where)
{
    return makeDrawing<Svg>(Svg::Inline, svgDocument(frame, elements), where);
}

Drawing Drawing::styled(const QString& css) const
{
    return makeDrawing<Styled>(*this, css);
}

Drawing Drawing::without(const QString& selector) const
{
    return styled(selector + "{display:none !important}");
}

// Works by class name: for the part "coat" it sets .coat, .coat-light, .coat-dark, .coat-line and
// .coat-stroke. The fills are set as stop-color too, so that gradients follow.
Drawing Drawing::tinted(QColor colour, const QString& part) const
{
    const QString base = '.' + part;
    const auto fill = [](const QString& selector, QColor shade) {
        return rule(selector, "fill", shade) + rule(selector, "stop-color", shade);
    };
    return styled(fill(base, colour) + fill(base + "-light", lighter(colour)) +
                  fill(base + "-dark", darker(colour)) + rule(base + "-line", "stroke", darker(colour, 0.4)) +
                  rule(base + "-stroke", "stroke", colour));
}

// The first fill is the reference: each shade is worked out from the fill's grey level and the
// first one's, as 64 against 128 for #404040 after #808080. An empty list adds no rules, and
// first() is then never reached.
Drawing Drawing::recoloured(QColor colour, const QStringList& fills) const
{
    QString css;
    for (const QString& fill : fills) {
        const QColor shade = reshaded(colour, qGray(QColor(fill).rgb()), qGray(QColor(fills.first()).rgb()));
        // Matches the attribute's text, so a fill must be spelled as in the artwork: #fff does not
        // find #ffffff.
        for (const char* property : {"fill", "stroke", "stop-color"})
            css += rule(QStringLiteral("[%1='%2']").arg(property, fill), property, shade);
    }
    return styled(css);
}

} // namespace oskelund::packager
