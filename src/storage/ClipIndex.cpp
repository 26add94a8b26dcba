/*
 * Parses the package's clip table once, in the constructor, into views of the file's bytes sorted
 * by name. A lookup is then a binary search, and only the entry found is turned into strings of
 * its own.
 */
#include "storage/ClipIndex.h"

#include "storage/Files.h"

#include <algorithm>

namespace oskelund {

namespace {

// The text from `from` up to the next `separator` or the end, and moves `from` past the separator.
QByteArrayView field(QByteArrayView text, qsizetype& from, char separator = '\t')
{
    // A column that is missing reads as empty, and `from` stays beyond the end. In
    // "a.ogg\t1200\tHi" it moves from 0 to 6, 11 and 14.
    if (from >= text.size()) {
        from = text.size() + 1;
        return {};
    }
    qsizetype end = text.indexOf(separator, from);
    if (end < 0)
        end = text.size();
    const QByteArrayView found = text.sliced(from, end - from);
    from = end + 1;
    return found;
}

} // namespace

ClipIndex::ClipIndex(const QString& packageDir) : m_text(readFile(packageDir + '/' + fileName))
{
    const QByteArrayView text(m_text);
    m_lines.reserve(m_text.count('\n') + 1);
    for (qsizetype start = 0; start < text.size();) {
        const QByteArrayView line = field(text, start, '\n');
        if (line.isEmpty())
            continue;
        qsizetype from = 0;
        const QByteArrayView name = field(line, from);
        // Each call moves `from`, so the fields must be read in the file's column order. Text that
        // is no number gives 0.
        const int milliseconds = field(line, from).toInt();
        m_lines.push_back({name, field(line, from), Duration(milliseconds)});
    }
    const auto byName = [](const Line& a, const Line& b) { return a.name < b.name; };
    // Stable, so that lines of one name keep the file's order. Seen from the back, the last of
    // them then comes first and is the one that unique() keeps; the kept lines gather at the end,
    // and those before them are erased.
    std::stable_sort(m_lines.begin(), m_lines.end(), byName);
    // A name given twice means its last line, as a table filled line by line would.
    const auto last = std::unique(m_lines.rbegin(), m_lines.rend(),
                                  [](const Line& a, const Line& b) { return a.name == b.name; });
    m_lines.erase(m_lines.begin(), last.base());
}

std::optional<ClipIndex::Entry> ClipIndex::find(const QString& file) const
{
    const QByteArray name = file.toUtf8();
    const auto line =
        std::lower_bound(m_lines.begin(), m_lines.end(), QByteArrayView(name),
                         [](const Line& line, QByteArrayView name) { return line.name < name; });
    // The search gives the first name that is not smaller, which may be another one.
    if (line == m_lines.end() || line->name != QByteArrayView(name))
        return std::nullopt;
    return Entry{line->length, QString::fromUtf8(line->wording)};
}

} // namespace oskelund
