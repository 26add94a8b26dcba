#pragma once

#include "games/literacy/LiteracyLevels.h"
#include "support/Random.h"

namespace oskelund::literacy {

// What one puzzle of reading or writing is about. Words are the names of their cards.
struct Exercise {
    phrases::Phrase phrase;
    QStringList words; // in reading order
    QStringList decoys;
};

class ExerciseSelector {
public:
    Exercise next(const LiteracyLevel& level, Language language, int puzzleNumber, Random& random);

private:
    int chooseNoun(NounRule rule, int puzzleNumber, Random& random);

    int m_pairedNoun = 0;
};

} // namespace oskelund::literacy
