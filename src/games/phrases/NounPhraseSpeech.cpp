/*
 * Turns the answer of a noun-phrase puzzle into the ordered clip names that speak it. A table
 * holds the order of words for each structure it covers, by language. nounPhraseSpeech fills a
 * Phrase with the mood, the answer and the turn of the opening, finds the row through wordOrder
 * and has clipNames name the words. So the table decides what is said and in which order, and the
 * Phrase decides which form each word takes. The first row that lists a language wins, so a
 * language belongs in one row of a structure.
 */
#include "games/phrases/NounPhraseSpeech.h"

namespace oskelund::phrases {
namespace {

using enum Language;
using enum Structure;
using enum Word;

// clang-format off
const WordOrders wordOrders = {
    // structure, then languages and their words
    {SingleNoun, {
        {{EN, AR, CN, KR, FA},         {Noun}},
        {{ES, PT, FR, IT, DE},         {Opening, Article, Noun}},
        {{RU},                         {Subject}},
    }},
    {SizeNoun, {
        {{EN, FR, DE, CN, KR},         {Size, Noun}},
        {{ES, PT, IT, AR},             {Noun, Size}},
        {{RU},                         {Size, Subject}},
        {{FA},                         {LinkedNoun, Size}},
    }},
    {ColourNoun, {
        {{EN, DE, CN, KR},             {Colour, Noun}},
        {{ES, PT, FR, IT, AR},         {Noun, Colour}},
        {{RU},                         {Colour, Subject}},
        {{FA},                         {LinkedNoun, Colour}},
    }},
    {NumberNoun, {
        {{EN, ES, PT, FR, IT, DE, RU}, {Number, Plural}},
        {{AR},                         {CountedNoun}},
        {{CN},                         {Opening, Number, Classifier, Plural}},
        {{KR},                         {Noun, NativeNumber, Counter, CountParticle, Opening}},
        {{FA},                         {Number, Noun}},
    }},
    {SizeNounGiveMe, {
        {{EN, RU, CN},                 {Opening, Size, Noun}},
        {{ES, PT, IT},                 {Opening, Article, Noun, Size}},
        {{FR, DE},                     {Opening, Article, Size, Noun}},
        {{AR},                         {Opening, Noun, The, Size}},
        {{KR},                         {Size, Noun, Particle, Opening}},
        {{FA},                         {LinkedNoun, Size, Opening}},
    }},
    {ColourNounGiveMe, {
        {{EN, RU, CN},                 {Opening, Colour, Noun}},
        {{ES, PT, FR, IT},             {Opening, Article, Noun, Colour}},
        {{DE},                         {Opening, Article, Colour, Noun}},
        {{AR},                         {Opening, Noun, The, Colour}},
        {{KR},                         {Colour, Noun, Particle, Opening}},
        {{FA},                         {LinkedNoun, Colour, Opening}},
    }},
    // "Give me three cups", not "the three cups", which would say that there are just three.
    {NumberNounGiveMe, {
        {{EN, FR, IT, DE, RU},         {Opening, Number, Plural}},
        {{ES, PT},                     {Opening, Article, Number, Plural}},
        {{AR},                         {CountedNoun}},
        {{CN},                         {Opening, Number, Classifier, Plural}},
        {{KR},                         {Noun, NativeNumber, Counter, CountParticle, Opening}},
        {{FA},                         {Number, Noun, Opening}},
    }},
    {SizeColourNoun, {
        {{EN, RU},                     {Opening, Size, Colour, Noun}},
        {{ES, PT},                     {Opening, Article, Noun, Size, And, Colour}},
        {{FR},                         {Opening, Article, Size, Noun, Colour}},
        {{IT},                         {Opening, Article, Noun, Colour, Size}},
        {{DE},                         {Opening, Article, Size, Colour, Noun}},
        {{AR},                         {Opening, Noun, The, Size, The, Colour}},
        {{CN},                         {Opening, Colour, Size, Noun}},
        {{KR},                         {Size, Colour, Noun, Particle, Opening}},
        {{FA},                         {LinkedNoun, LinkedSize, Colour, Opening}},
    }},
    {NumberColourNoun, {
        {{EN, RU},                     {Opening, Number, Colour, Plural}},
        {{ES, PT},                     {Opening, Article, Number, Plural, Colour}},
        {{FR, IT},                     {Opening, Number, Plural, Colour}},
        {{DE},                         {Opening, Article, Number, Colour, Plural}},
        {{AR},                         {CountedNoun, The, Colour}},
        {{CN},                         {Opening, Number, Classifier, Colour, Plural}},
        {{KR},                         {Colour, Noun, NativeNumber, Counter, CountParticle, Opening}},
        {{FA},                         {Number, LinkedNoun, Colour, Opening}},
    }},
    {NumberSizeNoun, {
        {{EN, RU},                     {Opening, Number, Size, Plural}},
        {{ES, PT},                     {Opening, Article, Number, Plural, Size}},
        {{IT},                         {Opening, Number, Plural, Size}},
        {{FR},                         {Opening, Number, Size, Plural}},
        {{DE},                         {Opening, Article, Number, Size, Plural}},
        {{AR},                         {CountedNoun, The, Size}},
        {{CN},                         {Opening, Number, Classifier, Size, Plural}},
        {{KR},                         {Size, Noun, NativeNumber, Counter, CountParticle, Opening}},
        {{FA},                         {Number, LinkedNoun, Size, Opening}},
    }},
    {NumberSizeColourNoun, {
        {{EN, RU},                     {Opening, Number, Size, Colour, Plural}},
        {{ES, PT},                     {Opening, Article, Number, Plural, Size, And, Colour}},
        {{FR},                         {Opening, Number, Size, Plural, Colour}},
        {{IT},                         {Opening, Number, Plural, Colour, Size}},
        {{DE},                         {Opening, Article, Number, Size, Colour, Plural}},
        {{AR},                         {CountedNoun, The, Colour, The, Size}},
        {{CN},                         {Opening, Number, Classifier, Colour, Size, Plural}},
        {{KR},                         {Size, Colour, Noun, NativeNumber, Counter, CountParticle, Opening}},
        {{FA},                         {Number, LinkedNoun, LinkedSize, Colour, Opening}},
    }},
};
// clang-format on

// Said without "give me", so that its modifier is in the nominative.
bool isBarePhrase(Structure structure)
{
    // The test goes by structure alone, not by language. SingleNoun is not among the three, so its
    // Spanish or German article is formed as in a request, while its English row, a lone Noun,
    // sounds the same in either mood. A new structure that only names a thing has to be added
    // here, or its adjectives and numbers take the endings used in requests.
    return structure == SizeNoun || structure == ColourNoun || structure == NumberNoun;
}

} // namespace

// The structure must be one that the table holds: for another, such as PrepSize, the lookup throws
// std::out_of_range. As an example, SizeColourNoun with noun 1, size 1, colour 3, count 1 and
// puzzle 6 gives in English intr_2, size_1 and colr_3 with their endings, then noun_1. The Persian
// row gives nosp_1, sisp_1, colr_3 with its ending, and last inpl_2.
QStringList nounPhraseSpeech(Structure structure, Features answer, Language language, int puzzleNumber)
{
    // The preposition and the place keep their defaults, because no row above contains a word that
    // reads them. The remainder turns puzzles 0, 1, 2, 3, 4 into variations 0, 1, 2, 3, 0, and
    // that number goes unchanged into the name of the opening clip.
    const Phrase phrase{.language = language,
                        .mood = isBarePhrase(structure) ? Mood::Naming : Mood::Asking,
                        .object = answer,
                        .variation = puzzleNumber % openingCount};
    // The row alone chooses between Noun and Plural; the count does not switch one for the other.
    // With NumberNoun, noun 1 and count 3, English says numb_3 with its ending and nopl_1, Persian
    // the same number and noun_1, and Arabic the single clip noun_1_numb_3.
    return clipNames(wordOrder(wordOrders, structure, language), phrase);
}

} // namespace oskelund::phrases
