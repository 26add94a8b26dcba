#pragma once

#include <QString>

#include <stdexcept>

namespace oskelund {

// A failure that the caller cannot work around. Whoever owns the screen or the process reports it.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}

    QString message() const { return QString::fromUtf8(what()); }
};

} // namespace oskelund
