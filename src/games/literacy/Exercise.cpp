#include "games/literacy/Exercise.h"

#include "games/literacy/WrittenPhrase.h"

namespace oskelund::literacy {
namespace {

using namespace phrases;

// A kind of word that can be drilled. Its cards run from 0 ("medium", "grey", "zero") to `last`.
struct WordKind {
    int first; // the lowest value that a phrase uses
    int last;
    int& (*valueIn)(Phrase&);
};

// clang-format off
const std::map<Word, WordKind> wordKinds = {
    {Word::Noun,   {0,     nounCount - 1,   [](Phrase& phrase) -> int& { return phrase.object.noun; }}},
    {Word::Size,   {Small, Large,           [](Phrase& phrase) -> int& { return phrase.object.size; }}},
    {Word::Colour, {1,     colourCount - 1, [](Phrase& phrase) -> int& { return phrase.object.colour; }}},
    {Word::Number, {1,     maxObjectCount,  [](Phrase& phrase) -> int& { return phrase.object.count; }}},
    {Word::Prep,   {On,    Behind,          [](Phrase& phrase) -> int& { return phrase.preposition; }}},
};
// clang-format on

// The other words of one kind, counting on from the phrase's own, each inflected as if it stood in its place.
QStringList otherWords(Word word, Phrase phrase)
{
    const WordKind& kind = wordKinds.at(word);
    const bool chinesePlace = word == Word::Prep && phrase.language == Language::CN;
    const Word form = word == Word::Noun && phrase.language == Language::RU ? Word::Subject
                      : chinesePlace                                        ? Word::PrepOf
                                                                            : word;
    int& value = kind.valueIn(phrase);
    QStringList names;
    while (names.size() < kind.last) {
        value = (value + 1) % (kind.last + 1);
        names << clipName(form, phrase);
    }
    return names;
}

// Nouns make up the number, except the table, which may be in the picture.
QStringList decoysFor(Word drilled, const Phrase& phrase)
{
    QStringList decoys = otherWords(drilled, phrase);
    if (drilled != Word::Noun) {
        QStringList nouns = otherWords(Word::Noun, phrase);
        if (phrase.object.noun != Table)
            nouns.removeAt((Table - phrase.object.noun - 1 + nounCount) % nounCount);
        decoys << nouns;
    }
    return decoys;
}

int chooseValue(Word word, const LiteracyLevel& level, int puzzleNumber, Random& random)
{
    const WordKind& kind = wordKinds.at(word);
    if (word == level.drilled && (level.value == LiteracyLevel::inTurn || level.noun == NounRule::SizePair))
        return kind.first + puzzleNumber % (kind.last - kind.first + 1);
    if (word == level.drilled && level.value != LiteracyLevel::drawn)
        return level.value;
    return random.between(kind.first, kind.last);
}

} // namespace

Exercise ExerciseSelector::next(const LiteracyLevel& level, Language language, int puzzleNumber,
                                Random& random)
{
    Phrase phrase{.language = language, .object = {.noun = chooseNoun(level.noun, puzzleNumber, random)}};
    for (const Word word : {Word::Prep, Word::Colour, Word::Size, Word::Number}) {
        if (mentions(level.structure, word))
            wordKinds.at(word).valueIn(phrase) = chooseValue(word, level, puzzleNumber, random);
    }
    // Two colour cards in one phrase must not be the same card.
    if (mentions(level.structure, Word::PlaceColour)) {
        phrase.placeColour = mentions(level.structure, Word::Colour)
                                 ? phrase.object.colour % (colourCount - 1) + 1
                                 : random.between(1, colourCount - 1);
    }
    QStringList decoys = decoysFor(level.drilled, phrase).first(level.numDecoys);
    for (QString& decoy : decoys)
        decoy = onItsOwn(level.structure, language, decoy);
    return {phrase, writtenPhrase(level.structure, phrase), decoys};
}

int ExerciseSelector::chooseNoun(NounRule rule, int puzzleNumber, Random& random)
{
    switch (rule) {
    case NounRule::FirstFive: return puzzleNumber % portableNounCount;
    case NounRule::LastFive: return Table + puzzleNumber % (nounCount - Table);
    case NounRule::AllTen: return puzzleNumber % nounCount;
    case NounRule::AnyNoun: return random.below(nounCount);
    case NounRule::SizePair: break;
    }
    if (puzzleNumber % 2 == 0)
        m_pairedNoun = puzzleNumber % nounCount;
    return m_pairedNoun;
}

} // namespace oskelund::literacy
