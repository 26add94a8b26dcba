#pragma once

#include <QPointF>
#include <QString>

#include <ostream>

// So that a failed expectation shows Qt's values rather than their bytes.

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QPointF& point, std::ostream* out)
{
    *out << '(' << point.x() << ", " << point.y() << ')';
}
