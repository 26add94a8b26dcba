#pragma once

#include <QString>

#include <type_traits>

namespace oskelund {

// Flags are stored as 0 or 1, and enumerations as their number.
template <typename T>
concept PreferenceType = std::is_same_v<T, int> || std::is_same_v<T, bool> || std::is_enum_v<T> ||
    std::is_same_v<T, double> || std::is_same_v<T, QString>;

// The name of a preference, its type, and what it reads as while absent. Each is spelled once, beside
// the code that owns it:
//
//     inline const Key<int> videosAllowed{"numVideosAllowed", 1};
//     inline Key<QString> studentName(int index) { return {"StudentName" + QString::number(index)}; }
template <PreferenceType T>
struct Key {
    QString name;
    T fallback{};
};

} // namespace oskelund
