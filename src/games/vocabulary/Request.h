#pragma once

#include "games/vocabulary/WordForms.h"

#include <span>

namespace oskelund::vocabulary {

// Words a request to move one thing. It is put on a colour, and taken to any other place.
struct Request {
    Word thing;
    Language language;
    QStringList (*namePlace)(Word, Language) = saidAsPlace;

    // "Take the cup to the dog"
    QStringList to(Word place) const;
    // "Take the cup to an animal, but not to the dog and not to the cat"
    QStringList notTo(std::span<const Word> places) const;
};

} // namespace oskelund::vocabulary
