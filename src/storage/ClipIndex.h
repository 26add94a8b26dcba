#pragma once

#include "support/Clock.h"

#include <QHash>
#include <QString>

#include <optional>

namespace oskelund {

// The length and wording of every sound in the package. Its file has one line for each:
// the name relative to the package, the milliseconds and the wording, with tabs between them.
class ClipIndex {
public:
    static constexpr auto fileName = "Audio/clips.tsv";

    struct Entry {
        Duration length;
        QString wording; // empty for silence, effects and music
    };

    // Empty.
    ClipIndex() = default;
    // Throws Error if the package has no index.
    explicit ClipIndex(const QString& packageDir);

    std::optional<Entry> find(const QString& file) const;

private:
    QHash<QString, Entry> m_entries;
};

} // namespace oskelund
