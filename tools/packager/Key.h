#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>

namespace oskelund::packager {

// A digest of everything that goes into something: equal keys mean equal results.
using Key = QByteArray;

template <typename... Ingredients>
Key keyOf(const Ingredients&... ingredients)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    (stream << ... << ingredients);
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
}

} // namespace oskelund::packager
