/*
 * Works out which word cards spell a phrase, and in which order, for each language.
 * writtenPhrase() takes the order from wordOrders, swaps in the plural where several objects are
 * counted, turns the words into card names and passes each name through onItsOwn().
 * ExerciseSelector::next() sends the decoys through onItsOwn() too, so that they are shortened by
 * the same rule as the right answer. The length of an order sets the number of slots and cards, so
 * a longer entry also needs room in the layouts and level tables.
 */
#include "games/literacy/WrittenPhrase.h"

#include <algorithm>

namespace oskelund::literacy {
namespace {

using namespace phrases;
using enum Language;
using enum Structure;
using enum Word;

// clang-format off
const WordOrders wordOrders = {
    // structure, then languages and their words; a language that is not listed follows English. A Chinese phrase
    // with a place names the place first, as a caption does: "红色的桌子上面的狗".
    {SingleNoun, {
        {{EN},                 {Noun}},
        {{RU},                 {Subject}},
    }},
    {SingleColour, {
        {{EN},                 {Colour}},
    }},
    {SingleSize, {
        {{EN},                 {Size}},
    }},
    {SingleNumber, {
        {{EN},                 {Number}},
    }},
    {SinglePrep, {
        {{EN},                 {Prep}},
    }},
    {ColourNoun, {
        {{EN, DE, CN, KR},     {Colour, Noun}},
        {{RU},                 {Colour, Subject}},
        {{ES, PT, IT, FR, AR}, {Noun, Colour}},
        {{FA},                 {LinkedNoun, Colour}},
    }},
    {SizeNoun, {
        {{EN, DE, FR, CN, KR}, {Size, Noun}},
        {{RU},                 {Size, Subject}},
        {{ES, PT, IT, AR},     {Noun, Size}},
        {{FA},                 {LinkedNoun, Size}},
    }},
    {NumberNoun, {
        {{EN},                 {Number, Noun}},
        {{RU},                 {Number, Subject}},
        {{CN},                 {Number, Classifier, Noun}},
        {{KR},                 {Noun, NativeNumber, Counter}},
    }},
    {SizeColourNoun, {
        {{EN, DE, KR},         {Size, Colour, Noun}},
        {{RU},                 {Size, Colour, Subject}},
        {{ES, PT, IT, AR},     {Noun, Size, Colour}},
        {{FR},                 {Size, Noun, Colour}},
        {{FA},                 {LinkedNoun, LinkedSize, Colour}},
        {{CN},                 {Colour, Size, Noun}},
    }},
    {NumberColourNoun, {
        {{EN, DE},             {Number, Colour, Noun}},
        {{RU},                 {Number, Colour, Subject}},
        {{ES, PT, IT, FR, AR}, {Number, Noun, Colour}},
        {{FA},                 {Number, LinkedNoun, Colour}},
        {{CN},                 {Number, Classifier, Colour, Noun}},
        {{KR},                 {Colour, Noun, NativeNumber, Counter}},
    }},
    {NumberSizeNoun, {
        {{EN, DE, FR},         {Number, Size, Noun}},
        {{RU},                 {Number, Size, Subject}},
        {{ES, PT, IT, AR},     {Number, Noun, Size}},
        {{FA},                 {Number, LinkedNoun, Size}},
        {{CN},                 {Number, Classifier, Size, Noun}},
        {{KR},                 {Size, Noun, NativeNumber, Counter}},
    }},
    {NumberSizeColourNoun, {
        {{EN, DE},             {Number, Size, Colour, Noun}},
        {{RU},                 {Number, Size, Colour, Subject}},
        {{ES, PT, IT, AR},     {Number, Noun, Size, Colour}},
        {{FR},                 {Number, Size, Noun, Colour}},
        {{FA},                 {Number, LinkedNoun, LinkedSize, Colour}},
        {{CN},                 {Number, Classifier, Colour, Size, Noun}},
        {{KR},                 {Size, Colour, Noun, NativeNumber, Counter}},
    }},
    {NoModifiers, {
        {{EN},                 {Noun, Prep, Place}},
        {{RU},                 {Subject, Prep, Place}},
        {{CN},                 {Place, PrepOf, Noun}},
        {{KR},                 {Place, Prep, Noun}},
    }},
    {PrepColour, {
        {{EN, DE},             {Colour, Noun, Prep, Place}},
        {{RU},                 {Colour, Subject, Prep, Place}},
        {{ES, PT, IT, FR, AR}, {Noun, Colour, Prep, Place}},
        {{FA},                 {LinkedNoun, Colour, Prep, Place}},
        {{CN},                 {Place, PrepOf, Colour, Noun}},
        {{KR},                 {Place, Prep, Colour, Noun}},
    }},
    {PrepSize, {
        {{EN, DE, FR},         {Size, Noun, Prep, Place}},
        {{RU},                 {Size, Subject, Prep, Place}},
        {{ES, PT, IT, AR},     {Noun, Size, Prep, Place}},
        {{FA},                 {LinkedNoun, Size, Prep, Place}},
        {{CN},                 {Place, PrepOf, Size, Noun}},
        {{KR},                 {Place, Prep, Size, Noun}},
    }},
    {ColourOfPlace, {
        {{EN, DE},             {Noun, Prep, PlaceColour, Place}},
        {{RU},                 {Subject, Prep, PlaceColour, Place}},
        {{ES, PT, IT, FR, AR}, {Noun, Prep, Place, PlaceColour}},
        {{FA},                 {Noun, Prep, LinkedPlace, PlaceColour}},
        {{CN},                 {PlaceColour, Place, PrepOf, Noun}},
        {{KR},                 {PlaceColour, Place, Prep, Noun}},
    }},
    {BothColours, {
        {{EN, DE},             {Colour, Noun, Prep, PlaceColour, Place}},
        {{RU},                 {Colour, Subject, Prep, PlaceColour, Place}},
        {{ES, PT, IT, FR, AR}, {Noun, Colour, Prep, Place, PlaceColour}},
        {{FA},                 {LinkedNoun, Colour, Prep, LinkedPlace, PlaceColour}},
        {{CN},                 {PlaceColour, Place, PrepOf, Colour, Noun}},
        {{KR},                 {PlaceColour, Place, Prep, Colour, Noun}},
    }},
    {SizeAndBothColours, {
        {{EN, DE},             {Size, Colour, Noun, Prep, PlaceColour, Place}},
        {{RU},                 {Size, Colour, Subject, Prep, PlaceColour, Place}},
        {{ES, PT, IT, AR},     {Noun, Size, Colour, Prep, Place, PlaceColour}},
        {{FR},                 {Size, Noun, Colour, Prep, Place, PlaceColour}},
        {{FA},                 {LinkedNoun, LinkedSize, Colour, Prep, LinkedPlace, PlaceColour}},
        {{CN},                 {PlaceColour, Place, PrepOf, Colour, Size, Noun}},
        {{KR},                 {PlaceColour, Place, Prep, Size, Colour, Noun}},
    }},
};
// clang-format on

bool namesObject(Word word)
{
    // The words that give way to Plural. Place and LinkedPlace are left out, since only the object
    // is counted and the table beside it stays single.
    return word == Noun || word == Subject || word == LinkedNoun;
}

} // namespace

// Gives the card name for a word that stands without its noun. The structure decides this, not the
// name, so callers have to pass the structure of the whole exercise, for decoys as well.
QString onItsOwn(Structure structure, Language language, const QString& name)
{
    // German shortens colours, sizes and numbers, Spanish and Italian only numbers. In longer
    // phrases, and in SingleNoun and SinglePrep, no name is shortened.
    const bool bare = (structure == SingleColour || structure == SingleSize) ? language == DE
                      : structure == SingleNumber ? language == DE || language == ES || language == IT
                                                  : false;
    // Keeps the first two parts between underscores: a name of the form a_b_c becomes a_b, while
    // a_b stays as it is.
    return bare ? name.section('_', 0, 1) : name;
}

// The names come in reading order, also for languages written from right to left. The generators
// turn the slots or the words round afterwards.
QStringList writtenPhrase(Structure structure, const Phrase& phrase)
{
    // A copy, as the plural is written into it and the table has to stay as it is. Spanish has no
    // entry of its own for NoModifiers and so gets the English order: Noun, Prep, Place.
    std::vector<Word> words = wordOrder(wordOrders, structure, phrase.language);
    // Has to come before the names are made, as it works on kinds of word. Three objects in French
    // turn NumberColourNoun from Number, Noun, Colour into Number, Plural, Colour. SingleNumber
    // has no noun to replace, so its order stays the same. Subject and LinkedNoun are replaced
    // like Noun, so the table needs no plural entries for Russian or Persian.
    if (phrase.object.count > 1)
        std::ranges::replace_if(words, namesObject, Plural);
    QStringList names = clipNames(words, phrase);
    // Makes a difference only in SingleColour, SingleSize and SingleNumber, whose orders hold one
    // word. The names of longer phrases pass through unchanged.
    for (QString& name : names)
        name = onItsOwn(structure, phrase.language, name);
    return names;
}

} // namespace oskelund::literacy
