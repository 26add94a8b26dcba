#include "support/WrittenDates.h"

#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace oskelund {
namespace {

// A date format is fields (runs of one of the letters d, M and y), quoted words, and what stands between
// them as it is.
struct Piece {
    enum Kind { Field, Quoted, Between } kind;
    QString text; // a quoted word keeps its quotes

    bool isWeekday() const { return kind == Field && text.startsWith(u'd') && text.size() >= 3; }
};

std::vector<Piece> piecesOf(const QString& format)
{
    std::vector<Piece> pieces;
    for (qsizetype at = 0; at < format.size();) {
        const QChar c = format[at];
        qsizetype end = at + 1;
        Piece::Kind kind = Piece::Between;
        if (c == u'\'') {
            kind = Piece::Quoted;
            while (end < format.size() && format[end] != u'\'')
                ++end;
            end = std::min(end + 1, format.size());
        } else if (c == u'd' || c == u'M' || c == u'y') {
            kind = Piece::Field;
            while (end < format.size() && format[end] == c)
                ++end;
        } else {
            while (end < format.size() && !QStringView(u"'dMy").contains(format[end]))
                ++end;
        }
        pieces.push_back({kind, format.sliced(at, end - at)});
        at = end;
    }
    return pieces;
}

bool isSeparator(QChar c)
{
    return !c.isLetterOrNumber();
}

QString withoutSeparatorsAtStart(QString text)
{
    const auto kept = std::ranges::find_if_not(text, isSeparator);
    return text.sliced(kept - text.begin());
}

QString withoutSeparatorsAtEnd(QString text)
{
    while (!text.isEmpty() && isSeparator(text.back()))
        text.chop(1);
    return text;
}

// The separator that went with the weekday goes with it: "Mittwoch, 30." and "30일 수요일" lose their blank
// and comma, not the 일.
void removeWeekday(std::vector<Piece>& pieces)
{
    const auto weekday = std::ranges::find_if(pieces, &Piece::isWeekday);
    if (weekday == pieces.end())
        return;
    const auto at = weekday - pieces.begin();
    pieces.erase(weekday);
    if (at < std::ssize(pieces) && pieces[at].kind == Piece::Between)
        pieces[at].text = withoutSeparatorsAtStart(pieces[at].text);
    else if (at > 0 && pieces[at - 1].kind == Piece::Between)
        pieces[at - 1].text = withoutSeparatorsAtEnd(pieces[at - 1].text);
}

// A left-out word takes the stop that marks it as short along ("г."), and leaves one blank between the
// others.
void abbreviateMonth(std::vector<Piece>& pieces)
{
    for (auto piece = pieces.begin(); piece != pieces.end();) {
        if (piece->kind != Piece::Quoted) {
            if (piece->kind == Piece::Field && piece->text == u"MMMM")
                piece->text = QStringLiteral("MMM");
            ++piece;
            continue;
        }
        piece = pieces.erase(piece);
        if (piece != pieces.end() && piece->kind == Piece::Between) {
            QString& after = piece->text;
            after.remove(0, std::ranges::find_if(after, [](QChar c) {
                                return !isSeparator(c) || c.isSpace();
                            }) - after.begin());
        }
    }
}

QString joined(const std::vector<Piece>& pieces)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QString format;
    for (const Piece& piece : pieces)
        format += piece.text;
    return format.replace(blanks, QStringLiteral(" ")).trimmed();
}

} // namespace

QString dateFormat(const QLocale& locale, DateStyle style)
{
    std::vector<Piece> pieces = piecesOf(locale.dateFormat(QLocale::LongFormat));
    if (style != DateStyle::AbbreviatedWithWeekday)
        removeWeekday(pieces);
    if (style != DateStyle::Written)
        abbreviateMonth(pieces);
    return joined(pieces);
}

QString writtenDate(QDate date, const QLocale& locale, DateStyle style)
{
    return locale.toString(date, dateFormat(locale, style));
}

QString capitalised(const QString& text, const QLocale& locale)
{
    return text.isEmpty() ? text : locale.toUpper(text.first(1)) + text.sliced(1);
}

} // namespace oskelund
