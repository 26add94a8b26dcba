#include "storage/ClipIndex.h"

#include "storage/Files.h"

#include <QStringList>

namespace oskelund {

ClipIndex::ClipIndex(const QString& packageDir)
{
    const QString lines = QString::fromUtf8(readFile(packageDir + '/' + fileName));
    for (const QString& line : lines.split('\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split('\t');
        m_entries.insert(fields.first(), {Duration(fields.value(1).toInt()), fields.value(2)});
    }
}

std::optional<ClipIndex::Entry> ClipIndex::find(const QString& file) const
{
    const auto entry = m_entries.constFind(file);
    return entry == m_entries.cend() ? std::nullopt : std::optional(*entry);
}

} // namespace oskelund
