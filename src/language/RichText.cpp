#include "language/RichText.h"

#include <QRegularExpression>

namespace oskelund {
namespace {

// An invisible word joiner after the bracket keeps it from opening a tag.
constexpr QStringView typedBracket = u"<\u2060";

// Qt drops a blank that opens a line or follows another blank, even across a tag.
class Markup {
public:
    void addTag(QString tag)
    {
        if (tag.startsWith("<color="))
            tag = "<font color=\"" + tag.section('=', 1).chopped(1) + "\">";
        m_markup += tag == "</color>" ? "</font>" : tag;
    }

    void addText(QString text)
    {
        text.replace(typedBracket.toString(), "<").remove('\r');
        for (const QChar character : std::as_const(text)) {
            m_markup += escaped(character);
            m_blankWouldVanish = character == ' ' || character == '\n';
        }
    }

    const QString& text() const { return m_markup; }

private:
    QString escaped(QChar character) const
    {
        if (character == '\n')
            return "<br>";
        if (character == ' ' && m_blankWouldVanish)
            return "&nbsp;";
        return QString(character).toHtmlEscaped();
    }

    QString m_markup;
    bool m_blankWouldVanish = true;
};

} // namespace

QString richText(const QString& message)
{
    static const QRegularExpression tags("</?[bi]>|<color=#?[0-9A-Za-z]+>|</color>");
    Markup markup;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& tag : tags.globalMatch(message)) {
        markup.addText(message.sliced(done, tag.capturedStart() - done));
        markup.addTag(tag.captured());
        done = tag.capturedEnd();
    }
    markup.addText(message.sliced(done));
    return markup.text();
}

QString escapeTyped(QString typed)
{
    return typed.replace('<', typedBracket.toString());
}

} // namespace oskelund
