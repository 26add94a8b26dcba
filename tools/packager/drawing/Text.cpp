/*
 * Draws words as filled glyph outlines rather than through the painter's own text calls. text()
 * only stores the words, box and style in a node. When that is painted, each line is laid out at
 * one fixed size, the lines are stacked round the origin, and the result is scaled and moved into
 * the box. Empty text and missing characters are therefore reported at painting, with the place of
 * the call that made the node.
 */
#include "drawing/Text.h"

#include "Files.h"
#include "drawing/Node.h"
#include "support/Error.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

namespace oskelund::packager {
namespace {

// Outlines are taken at one large size and scaled. The other measures are shares of the font's size.
constexpr int outlineSize = 200;
constexpr double lineSpacing = 1.25;
// Puts a single line's baseline 0.32 × 200 = 64 units below the middle.
constexpr double middleAboveBaseline = 0.32;

// Han characters take Korean forms for KR and simplified Chinese ones for every other language.
QFont fontFor(const TextStyle& style)
{
    QFont font;
    font.setFamilies({"Noto Sans", "Noto Sans Arabic",
                      style.language == Language::KR ? "Noto Sans CJK KR" : "Noto Sans CJK SC"});
    font.setPixelSize(outlineSize);
    font.setBold(style.bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

class Text final : public Node {
public:
    Text(QString words, const QRectF& box, const TextStyle& style, const std::source_location& where)
        : Node(keyOf("text", words, box, style.size, style.colour, style.bold, int(style.language)), {}),
          m_words(std::move(words)), m_box(box), m_style(style), m_where(where)
    {
    }

    QRectF frame(Studio&) const override { return m_box; }
    // paint() shrinks and shifts the ink to stay within the box.
    QRectF reach(Studio&) const override { return m_box; }

    void paint(const Canvas& canvas) const override
    {
        const QPainterPath path = outline();
        const QRectF ink = path.boundingRect();
        if (ink.isEmpty())
            throw Error(place(m_where) + ": the text is empty");
        // The smallest of three limits: size 48 gives 48 / 200 = 0.24, but ink 1000 wide in a box
        // of 180 brings it down to 0.18.
        const double scale = std::min(
            {m_style.size / outlineSize, m_box.width() / ink.width(), m_box.height() / ink.height()});
        // Words of one size share a baseline, unless that would push them out of the box.
        const double y = std::min(std::max(m_box.center().y(), m_box.top() - ink.top() * scale),
                                  m_box.bottom() - ink.bottom() * scale);
        canvas.painter.fillPath(QTransform(scale, 0, 0, scale, m_box.center().x(), y).map(path),
                                m_style.colour);
    }

private:
    // Centred on the origin.
    QPainterPath outline() const
    {
        const QStringList lines = m_words.split('\n');
        QPainterPath path;
        // Overlapping contours would leave holes under the default odd-even rule.
        path.setFillRule(Qt::WindingFill);
        // Spreads the baselines evenly about that of a single line: two lines get -0.305 and
        // 0.945, or -61 and 189 units. A blank line still takes up its spacing.
        double baseline = middleAboveBaseline - lineSpacing * double(lines.size() - 1) / 2;
        for (const QString& words : lines) {
            const QPainterPath line = lineOutline(words);
            path.addPath(line.translated(-line.boundingRect().center().x(), baseline * outlineSize));
            baseline += lineSpacing;
        }
        return path;
    }

    // With its baseline at y = 0.
    QPainterPath lineOutline(const QString& words) const
    {
        const bool rightToLeft = m_style.language == Language::AR || m_style.language == Language::FA;
        QTextOption option;
        option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
        // Only one line is created below, so the words must not wrap.
        option.setWrapMode(QTextOption::NoWrap);
        QTextLayout layout(words, fontFor(m_style));
        layout.setTextOption(option);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();

        QPainterPath path;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            const QList<quint32> glyphs = run.glyphIndexes();
            // Glyph 0 means that the font lacks the character. The family is checked too, because
            // Qt may quietly substitute another installed font.
            if (glyphs.contains(0) || !run.rawFont().familyName().startsWith("Noto"))
                throw Error(place(m_where) + ": the Noto fonts lack a character of \"" + words + '"');
            for (qsizetype i = 0; i < glyphs.size(); ++i)
                path.addPath(run.rawFont().pathForGlyph(glyphs[i]).translated(run.positions().at(i)));
        }
        // Glyph positions count from the top of the line, so its ascent is taken off.
        return path.translated(0, -line.ascent());
    }

    QString m_words;
    QRectF m_box;
    TextStyle m_style;
    std::source_location m_where;
};

} // namespace

Drawing text(const QString& words, const QRectF& box, const TextStyle& style, std::source_location where)
{
    return makeDrawing<Text>(words, box, style, where);
}

} // namespace oskelund::packager
