#pragma once

#include <QString>

namespace oskelund {

// How a cloud request failed, if it did. The message is for the log: it never holds a key, a token, a
// signature or what the record carried.
struct CloudError {
    enum class Kind {
        None,
        NotConfigured,   // the installation names no cloud
        Unreachable,     // no answer: refused, cut short, or not in time
        Refused,         // the service said no (4xx), credentials included
        ServerFault,     // 5xx
        Malformed,       // an answer that is not what the service sends
        ConditionFailed, // the record already exists
    };

    Kind kind = Kind::None;
    QString message;

    explicit operator bool() const { return kind != Kind::None; }
};

} // namespace oskelund
