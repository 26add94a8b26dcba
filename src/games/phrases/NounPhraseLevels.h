#pragma once

#include "games/phrases/Picker.h"

namespace oskelund::phrases {

constexpr int lastNounPhraseLevel = 157;

// The values that one feature of the answer takes, puzzle by puzzle in turn unless they are `drawn`.
struct FeatureRule {
    constexpr FeatureRule(int value) : FeatureRule(value, value, false) {}
    constexpr FeatureRule(int first, int last, bool drawn) : first(first), last(last), drawn(drawn) {}

    int first;
    int last;
    bool drawn;
};

struct NounPhraseLevel {
    Structure structure;
    FeatureRule noun;
    FeatureRule size;
    FeatureRule colour;
    FeatureRule count;
    double scale;
    std::vector<Differences> decoys;
    bool introducesWord = false; // its first puzzle shows the answer alone
};

const NounPhraseLevel& nounPhraseLevel(int level);

} // namespace oskelund::phrases
