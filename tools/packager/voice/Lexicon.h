#pragma once

#include "language/Clip.h"

#include <map>
#include <optional>
#include <source_location>

namespace oskelund::packager {

// What one clip says in one language.
struct LexiconEntry {
    Clip clip;
    QString wording;            // as it is written; empty for a silence
    QString spoken;             // as the synthesiser is given it
    std::optional<int> silence; // in milliseconds
    QString place;              // "file:line"
};

// The wording of every clip, from content/lexicon. BR and CA take what they do not list from PT and FR.
class Lexicon {
public:
    // Throws one Error that names every faulty line.
    explicit Lexicon(const QString& folder);

    // By file name in the package.
    const std::map<QString, LexiconEntry>& entries(Language language) const;

    // Of word clips, by name. Asking for the wording of one that is missing throws Error.
    bool has(Language language, const QString& name) const;
    QString wording(Language language, const QString& name,
                    std::source_location where = std::source_location::current()) const;

private:
    void read(Language language, const QString& path, QStringList& faults);

    std::array<std::map<QString, LexiconEntry>, allLanguages.size()> m_entries;
};

} // namespace oskelund::packager
