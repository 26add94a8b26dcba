#pragma once

#include "Key.h"

#include <QString>

#include <functional>

namespace oskelund::packager {

// One file of the package, and the way to make it should the cache not have it.
struct Output {
    QString file; // relative to the package
    Key key;
    std::function<QByteArray()> make; // runs on any thread; throws Error
};

inline Output plainOutput(const QString& file, const QByteArray& bytes)
{
    return {file, keyOf("bytes", bytes), [bytes] { return bytes; }};
}

} // namespace oskelund::packager
