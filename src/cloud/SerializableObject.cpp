/*
 * Writes a record as JSON text by hand, because a QJsonObject would sort the fields by name.
 */
#include "cloud/SerializableObject.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace oskelund {

QString jsonQuoted(const QString& text)
{
    // Qt escapes the text inside an array; cutting the brackets turns ["a"] into "a".
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

QString SerializableObject::print() const
{
    QStringList fields;
    fields.reserve(m_fields.size());
    for (const auto& [name, value] : m_fields)
        fields << jsonQuoted(name) + ':' + jsonQuoted(value);
    return '{' + fields.join(',') + '}';
}

} // namespace oskelund
