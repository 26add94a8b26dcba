#pragma once

#include "games/opposites/Comparison.h"
#include "language/Language.h"

#include <array>

namespace oskelund::opposites {

// A graded set in which every picture has a name of its own, to be read from a card.
struct NamedSet {
    struct Entry {
        Graded picture;
        int word;
    };

    int set;
    bool vehicles;
    std::array<Entry, 16> entries; // in the order in which they are taught

    // Of its clip and of its card.
    QString name(Graded picture, Language language) const;
};

// In the order of the read-and-compare games.
extern const std::array<NamedSet, 4> namedSets;

} // namespace oskelund::opposites
