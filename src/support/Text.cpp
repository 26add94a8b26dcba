/*
 * Cuts pieces out of strings by the position of a separator or marker, and joins and splits stored
 * lists. A missing separator or marker is no error: it gives the whole text or an empty one,
 * depending on the function.
 */
#include "support/Text.h"

namespace oskelund {
namespace {

constexpr int maxListItems = 365;

// A separator at the very start, as in ".png", separates nothing.
QString before(const QString& text, qsizetype separator)
{
    return separator > 0 ? text.first(separator) : text;
}

} // namespace

QString fileNameWithoutExtension(const QString& path)
{
    const QString name = path.section('/', -1);
    // Only the last dot counts, so "archive.tar.gz" gives "archive.tar".
    return before(name, name.lastIndexOf('.'));
}

QString firstName(const QString& name)
{
    return before(name, name.indexOf(' '));
}

QString lastName(const QString& name)
{
    const qsizetype blank = name.lastIndexOf(' ');
    return blank > 0 ? name.sliced(blank + 1) : QString();
}

QString textAfter(const QString& text, const QString& start, const QString& end)
{
    const qsizetype opening = text.indexOf(start);
    return opening < 0 ? QString() : text.sliced(opening + start.size()).section(end, 0, 0);
}

QString textBetween(const QString& text, const QString& start, const QString& end, qsizetype from)
{
    const qsizetype opening = text.indexOf(start, from);
    const qsizetype first = opening + start.size();
    // Without an opening, `first` is no real position, so the search for the end is skipped.
    const qsizetype closing = opening < 0 ? -1 : text.indexOf(end, first);
    return closing < 0 ? QString() : text.sliced(first, closing - first);
}

QString textWithMarkers(const QString& text, const QString& start, const QString& end)
{
    const qsizetype opening = text.indexOf(start);
    // The extra 1 keeps at least one character in between: with "*" as both markers, "***" is
    // found whole.
    const qsizetype closing = opening < 0 ? -1 : text.indexOf(end, opening + start.size() + 1);
    return closing < 0 ? QString() : text.sliced(opening, closing + end.size() - opening);
}

QString joinTerminated(const QStringList& items, const QString& delimiter)
{
    return items.isEmpty() ? QString() : items.join(delimiter) + delimiter;
}

QStringList splitTerminated(const QString& text, const QString& delimiter)
{
    QStringList items = text.split(delimiter);
    // "a,b,c" loses "c", which has no delimiter after it; "a,b," loses only the empty remainder.
    items.removeLast();
    return items.mid(0, maxListItems);
}

} // namespace oskelund
