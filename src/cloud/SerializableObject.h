#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace oskelund {

// A statistics record, field by field. Its text keeps the order in which the fields were added.
class SerializableObject {
public:
    explicit SerializableObject(QString name) : m_name(std::move(name)) {}

    const QString& name() const { return m_name; } // not sent
    const QList<QPair<QString, QString>>& fields() const { return m_fields; }

    void addField(const QString& name, const QString& value) { m_fields.append({name, value}); }

    // A compact JSON object: {"name":"value",...}, with whatever the values hold escaped.
    QString print() const;

private:
    QString m_name;
    QList<QPair<QString, QString>> m_fields;
};

// JSON's quoted form of a text.
QString jsonQuoted(const QString& text);

} // namespace oskelund
