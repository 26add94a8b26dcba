#pragma once

#include <QRegularExpression>
#include <QString>

namespace oskelund::test {

// The digits of a picture's name, one for each attribute: "images/toys_012_565.png" gives "012565".
inline QString attributesOf(QString file)
{
    static const QRegularExpression otherThanDigits("\\D");
    return file.remove(otherThanDigits);
}

} // namespace oskelund::test
