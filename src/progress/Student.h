#pragma once

#include "progress/Keys.h"
#include "storage/Preferences.h"

namespace oskelund {

constexpr int maxStudents = 20;
constexpr int maxPuzzlesPerVisit = 20;
// Of the name field of the profiles, and of any name that the app stores.
constexpr int maxNameLength = 254;

// What the name field can hold: no longer than it takes, and no control characters, line or paragraph
// separators or marks of writing direction, which it never takes and which would break or turn the name on
// every screen.
bool isPossibleName(const QString& name);

// One person's share of the preferences. It holds no state of its own and is cheap to copy.
class Student {
public:
    Student(Preferences& preferences, int index);
    static Student current(Preferences& preferences);

    int index() const { return m_index; }
    Preferences& preferences() const { return *m_preferences; }
    // Empty for the device's first student.
    QString prefix() const;

    template <typename T>
    Key<T> key(const StudentKey<T>& studentKey) const
    {
        return {prefix() + studentKey.name, studentKey.fallback};
    }

    template <typename T>
    T get(const StudentKey<T>& studentKey) const
    {
        return m_preferences->get(key(studentKey));
    }

    template <typename T>
    bool has(const StudentKey<T>& studentKey) const
    {
        return m_preferences->has(key(studentKey));
    }

    template <typename T>
    void set(const StudentKey<T>& studentKey, const std::type_identity_t<T>& value)
    {
        m_preferences->set(key(studentKey), value);
    }

    template <typename T>
    void remove(const StudentKey<T>& studentKey)
    {
        m_preferences->remove(key(studentKey));
    }

    int increment(const StudentKey<int>& studentKey, int step = 1);

    QString name() const;
    Age age(const QDateTime& now) const;

    // Always one of the game's levels, whatever is stored.
    int level(const Game& game) const;
    // From 1 to maxPuzzlesPerVisit, whatever is stored.
    int puzzlesPerVisit(const Game& game) const;
    // The indexes of the games with that state, ascending.
    std::vector<int> games(Selection selection) const;

    // How many words the vocabulary games have taught, which other games may then use.
    int learnedAnimals() const;
    int learnedFamily() const;

    bool operator==(const Student&) const = default;

private:
    Preferences* m_preferences;
    int m_index;
};

} // namespace oskelund
