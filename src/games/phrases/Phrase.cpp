/*
 * Turns the facts in a Phrase into the names of sound clips. wordOrder selects the words for a
 * structure and language from the caller's table, and clipNames passes them one by one to
 * clipName, which joins a base such as "size_", a number and, for words that agree, an ending. The
 * helpers work out that ending from mood, noun and count, and send Russian counts of two or more
 * through russianCount. `mentions` stands apart from this path and only tells which features a
 * structure speaks of.
 */
#include "games/phrases/Phrase.h"

#include "language/Gender.h"
#include "language/Grammar.h"
#include "language/Korean.h"

#include <algorithm>

namespace oskelund::phrases {
namespace {

QString numbered(const char* base, int number)
{
    return base + QString::number(number);
}

// In English the singular opening ends in "the".
QString opening(const Phrase& phrase)
{
    const bool singular = phrase.language == Language::EN && phrase.object.count == 1;
    return numbered(singular ? "intr_" : "inpl_", phrase.variation);
}

// Russian counts in words of their own, which agree with the count and with whether what is counted is alive.
bool isRussianCount(const Phrase& phrase)
{
    return phrase.language == Language::RU && phrase.object.count >= 2;
}

// Call it only when isRussianCount holds. The last argument is true for asking and putting, where
// the counted thing is the object of a verb; Russian then has different forms for living and
// lifeless things.
RussianCount russianCountOf(const Phrase& phrase)
{
    const int noun = phrase.object.noun;
    return russianCount(phrase.object.count, genderNoun(Language::RU, noun), isAnimateNoun(noun),
                        phrase.mood != Mood::Naming);
}

// A thing that is only named has no article, so a German adjective takes the strong ending.
QString modifierEnding(const Phrase& phrase, bool the = false)
{
    if (isRussianCount(phrase))
        return russianCountOf(phrase).modifier;
    // Putting shares Case::Find with asking, as the thing is the object of the verb in both.
    return modifierFormBasedOnGender(phrase.language, phrase.object.count > 1, phrase.object.noun,
                                     phrase.mood == Mood::Naming ? Case::Named : Case::Find, the);
}

QString numberEnding(const Phrase& phrase)
{
    if (isRussianCount(phrase))
        return russianCountOf(phrase).numeral;
    return numberGenderEndingBasedOnNoun(phrase.language, phrase.object.count, phrase.object.noun,
                                         phrase.mood == Mood::Naming ? Case::Nominative : Case::GiveMe);
}

QString pluralNoun(const Phrase& phrase)
{
    // The Russian prefix already carries the form that the count calls for, so only the noun's
    // number is added. A Russian count of 1 takes "nopl_" like the other languages.
    const QString prefix = isRussianCount(phrase) ? russianCountOf(phrase).noun : "nopl_";
    return prefix + QString::number(phrase.object.noun);
}

QString placeColourEnding(const Phrase& phrase)
{
    // Putting a thing somewhere is movement, for which Russian and German use the accusative; a
    // thing already in its place takes the other case. The ending follows the place's noun, not
    // the object's.
    return modifierFormBasedOnSpatialPrepAndGender(
        phrase.language, false, phrase.preposition, phrase.placeNoun,
        phrase.mood == Mood::Putting ? Case::Accusative : Case::Prepositional);
}

} // namespace

// Throws std::out_of_range for a word that has no entry in the map, such as Noun.
bool mentions(Structure structure, Word word)
{
    using enum Structure;
    // clang-format off
    static const std::map<Word, std::vector<Structure>> structures = {
        {Word::Size,        {SingleSize, SizeNoun, SizeNounGiveMe, SizeColourNoun, NumberSizeNoun,
                             NumberSizeColourNoun, PrepSize, PrepSizeColour, SizeAndBothColours}},
        {Word::Colour,      {SingleColour, ColourNoun, ColourNounGiveMe, SizeColourNoun, NumberColourNoun,
                             NumberSizeColourNoun, PrepColour, PrepSizeColour, BothColours,
                             SizeAndBothColours}},
        {Word::Number,      {SingleNumber, NumberNoun, NumberNounGiveMe, NumberColourNoun, NumberSizeNoun,
                             NumberSizeColourNoun}},
        {Word::Prep,        {SinglePrep, NoModifiers, PrepColour, PrepSize, PrepSizeColour, ColourOfPlace,
                             BothColours, SizeAndBothColours}},
        {Word::PlaceColour, {ColourOfPlace, BothColours, SizeAndBothColours}},
    };
    // clang-format on
    return std::ranges::count(structures.at(word), structure) > 0;
}

// The result refers into `orders`, so the table must outlive it. Throws std::out_of_range if the
// structure is not in the table, and each structure needs at least one row, since the fallback
// takes the front.
const std::vector<Word>& wordOrder(const WordOrders& orders, Structure structure, Language language)
{
    const std::vector<WordOrder>& rows = orders.at(structure);
    const auto row = std::ranges::find_if(rows, [&](const WordOrder& order) {
        return std::ranges::count(order.languages, useLang(language)) > 0;
    });
    return (row == rows.end() ? rows.front() : *row).words;
}

QString clipName(Word word, const Phrase& phrase)
{
    using enum Word;
    const Language language = phrase.language;
    // Binds by position, so these names must follow the order of the members of Features. All four
    // are ints, and a swap there would compile and name the wrong clips.
    const auto [noun, size, colour, count] = phrase.object;
    const bool putting = phrase.mood == Mood::Putting;
    switch (word) {
    case Opening: return opening(phrase);
    case Put: // the Korean "_put" is a verbal noun, which "give me" and "find" here would not match
        return language == Language::EN   ? "_put_the"
               : language == Language::KR ? "_put_polite"
                                          : putVerb(language, noun);
    case Article: return "the" + modifierEnding(phrase, !putting);
    case The: return "the";
    case And: return "_and";
    case Noun: return numbered("noun_", noun);
    case Plural: return pluralNoun(phrase);
    case Subject: return numbered("noim_", noun);
    case LinkedNoun: return numbered("nosp_", noun);
    // Uses the count itself: three cups give "noun_1_numb_3", whereas pictureName writes count -
    // 1, a 2, for the same picture.
    case CountedNoun: return numbered("noun_", noun) + numbered("_numb_", count);
    case Size: return numbered("size_", size) + modifierEnding(phrase);
    case LinkedSize: return numbered("sisp_", size);
    case Colour: return numbered("colr_", colour) + modifierEnding(phrase);
    case Number: return numbered("numb_", count) + numberEnding(phrase);
    case NativeNumber: return numbered("numn_", count) + numberEnding(phrase);
    case Classifier: return numbered("clas_", noun);
    case Counter: return countingUnit(language, noun);
    case Particle: return postpositionForObject(language, WordList::Nouns, noun);
    case CountParticle: return postpositionForObjectAfterCountingUnit(language, noun);
    case Prep:
        return numbered("prep_", phrase.preposition) +
               prepositionFormBasedOnSpatialPrepAndGender(language, false, phrase.placeNoun);
    case To: return "dao__";
    case PrepOf: return numbered("prep_", phrase.preposition) + "_de";
    case PlaceArticle: return "the" + modifierFormBasedOnGender(language, false, phrase.placeNoun);
    case Place:
        return numbered("noun_", phrase.placeNoun) +
               nounFormBasedOnSpatialPrep(language, phrase.preposition, putting);
    case LinkedPlace: return numbered("nosp_", phrase.placeNoun);
    case PlaceColour: return numbered("colr_", phrase.placeColour) + placeColourEnding(phrase);
    }
    return {};
}

// The clips are in the order of `words`, one entry for each word, even where a name comes back
// empty.
QStringList clipNames(const std::vector<Word>& words, const Phrase& phrase)
{
    QStringList names;
    for (const Word word : words)
        names << clipName(word, phrase);
    return names;
}

} // namespace oskelund::phrases
