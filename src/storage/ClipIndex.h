#pragma once

#include "support/Clock.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace oskelund {

// The length and wording of every sound in the package. Its file has one line for each:
// the name relative to the package, the milliseconds and the wording, with tabs between them.
// It is kept as the file's own bytes with a sorted table of where each line's fields are, which takes about
// half the memory of a table of strings; the app reads it at start.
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
    struct Line {
        QByteArrayView name;
        QByteArrayView wording;
        Duration length;
    };

    QByteArray m_text;         // never changed: copies share its bytes, so the lines' views stay valid
    std::vector<Line> m_lines; // by name
};

} // namespace oskelund
