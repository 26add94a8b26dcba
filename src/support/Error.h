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

// A file could not be written: the disk is full, or its folder cannot be written. One such cause fails every
// store of a folder alike, one write after another.
class WriteFailure : public Error {
public:
    WriteFailure(const QString& message, const QString& path) : Error(message), m_path(path) {}

    const QString& path() const { return m_path; }

private:
    QString m_path;
};

} // namespace oskelund
