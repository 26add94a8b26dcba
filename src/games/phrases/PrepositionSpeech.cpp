/*
 * Turns a phrase about putting an object somewhere into the list of clips that speaks it. The
 * table gives the order of words for each structure and language; prepositionSpeech takes the
 * fitting row, may move the words for the place to the front, lets clipNames turn words into clips
 * and then sets a pause between the two parts. In the table, AR repeats The before each modifier,
 * and FA uses a Linked word wherever a modifier follows it. Each structure covers the same eleven
 * languages, and a new one has to do so too.
 */
#include "games/phrases/PrepositionSpeech.h"

#include <algorithm>

namespace oskelund::phrases {
namespace {

using enum Language;
using enum Structure;
using enum Word;

// clang-format off
const WordOrders wordOrders = {
    // structure, then languages and their words
    {NoModifiers, {
        {{EN},             {Put, Noun, Prep, The, Place}},
        {{ES, PT, FR, IT}, {Put, Article, Noun, Prep, Place}},
        {{DE},             {Put, Article, Noun, Prep, PlaceArticle, Place}},
        {{RU, AR},         {Put, Noun, Prep, Place}},
        {{CN},             {Put, Noun, To, Place, Prep}},
        {{KR},             {Noun, Particle, Place, Prep, Put}},
        {{FA},             {Noun, Put, Prep, Place}},
    }},
    {PrepColour, {
        {{EN},             {Put, Colour, Noun, Prep, The, Place}},
        {{ES, PT, FR, IT}, {Put, Article, Noun, Colour, Prep, Place}},
        {{DE},             {Put, Article, Colour, Noun, Prep, PlaceArticle, Place}},
        {{RU},             {Put, Colour, Noun, Prep, Place}},
        {{AR},             {Put, Noun, The, Colour, Prep, Place}},
        {{CN},             {Put, Colour, Noun, To, Place, Prep}},
        {{KR},             {Colour, Noun, Particle, Place, Prep, Put}},
        {{FA},             {LinkedNoun, Colour, Put, Prep, Place}},
    }},
    {PrepSize, {
        {{EN},             {Put, Size, Noun, Prep, The, Place}},
        {{ES, PT, IT},     {Put, Article, Noun, Size, Prep, Place}},
        {{FR},             {Put, Article, Size, Noun, Prep, Place}},
        {{DE},             {Put, Article, Size, Noun, Prep, PlaceArticle, Place}},
        {{RU},             {Put, Size, Noun, Prep, Place}},
        {{AR},             {Put, Noun, The, Size, Prep, Place}},
        {{CN},             {Put, Size, Noun, To, Place, Prep}},
        {{KR},             {Size, Noun, Particle, Place, Prep, Put}},
        {{FA},             {LinkedNoun, Size, Put, Prep, Place}},
    }},
    {PrepSizeColour, {
        {{EN},             {Put, Size, Colour, Noun, Prep, The, Place}},
        {{ES, PT},         {Put, Article, Noun, Size, And, Colour, Prep, Place}},
        {{FR},             {Put, Article, Size, Noun, Colour, Prep, Place}},
        {{IT},             {Put, Article, Noun, Colour, Size, Prep, Place}},
        {{DE},             {Put, Article, Size, Colour, Noun, Prep, PlaceArticle, Place}},
        {{RU},             {Put, Size, Colour, Noun, Prep, Place}},
        {{AR},             {Put, Noun, The, Size, The, Colour, Prep, Place}},
        {{CN},             {Put, Colour, Size, Noun, To, Place, Prep}},
        {{KR},             {Size, Colour, Noun, Particle, Place, Prep, Put}},
        {{FA},             {LinkedNoun, LinkedSize, Colour, Put, Prep, Place}},
    }},
    {ColourOfPlace, {
        {{EN},             {Put, Noun, Prep, The, PlaceColour, Place}},
        {{ES, PT, FR, IT}, {Put, Article, Noun, Prep, Place, PlaceColour}},
        {{DE},             {Put, Article, Noun, Prep, PlaceArticle, PlaceColour, Place}},
        {{RU},             {Put, Noun, Prep, PlaceColour, Place}},
        {{AR},             {Put, Noun, Prep, Place, The, PlaceColour}},
        {{CN},             {Put, Noun, To, PlaceColour, Place, Prep}},
        {{KR},             {Noun, Particle, PlaceColour, Place, Prep, Put}},
        {{FA},             {Noun, Put, Prep, LinkedPlace, PlaceColour}},
    }},
    {BothColours, {
        {{EN},             {Put, Colour, Noun, Prep, The, PlaceColour, Place}},
        {{ES, PT, FR, IT}, {Put, Article, Noun, Colour, Prep, Place, PlaceColour}},
        {{DE},             {Put, Article, Colour, Noun, Prep, PlaceArticle, PlaceColour, Place}},
        {{RU},             {Put, Colour, Noun, Prep, PlaceColour, Place}},
        {{AR},             {Put, Noun, The, Colour, Prep, Place, The, PlaceColour}},
        {{CN},             {Put, Colour, Noun, To, PlaceColour, Place, Prep}},
        {{KR},             {Colour, Noun, Particle, PlaceColour, Place, Prep, Put}},
        {{FA},             {LinkedNoun, Colour, Put, Prep, LinkedPlace, PlaceColour}},
    }},
    {SizeAndBothColours, {
        {{EN},             {Put, Size, Colour, Noun, Prep, The, PlaceColour, Place}},
        {{ES, PT},         {Put, Article, Noun, Size, And, Colour, Prep, Place, PlaceColour}},
        {{FR},             {Put, Article, Size, Noun, Colour, Prep, Place, PlaceColour}},
        {{IT},             {Put, Article, Noun, Colour, Size, Prep, Place, PlaceColour}},
        {{DE},             {Put, Article, Size, Colour, Noun, Prep, PlaceArticle, PlaceColour, Place}},
        {{RU},             {Put, Size, Colour, Noun, Prep, PlaceColour, Place}},
        {{AR},             {Put, Noun, The, Size, The, Colour, Prep, Place, The, PlaceColour}},
        {{CN},             {Put, Colour, Size, Noun, To, PlaceColour, Place, Prep}},
        {{KR},             {Size, Colour, Noun, Particle, PlaceColour, Place, Prep, Put}},
        {{FA},             {LinkedNoun, LinkedSize, Colour, Put, Prep, LinkedPlace, PlaceColour}},
    }},
};
// clang-format on

// "On the table put the cup", and how many words name the place. Italian, Arabic and Korean keep their usual
// order, and so does Chinese, where "请把球放在" cannot end a sentence.
std::ptrdiff_t movePlaceToFront(std::vector<Word>& words, Language language)
{
    // For CN and KR the rotation below would also break up the place, because Prep stands after
    // Place there: {Put, Noun, To, Place, Prep} would become {Prep, Put, Noun, To, Place}.
    // Returning 0 makes the caller leave out the pause as well.
    if (language == IT || language == AR || language == KR || language == CN)
        return 0;
    // In the languages left, Prep opens the words for the place, and they run to the end of the
    // sentence. A word added after the place in one of these rows would be carried to the front
    // with it.
    const auto place = std::ranges::find(words, Prep);
    // Without a Prep this would be 0, and the rotation would change nothing.
    const std::ptrdiff_t placeWords = words.end() - place;
    // English {Put, Noun, Prep, The, Place} has Prep at index 2, so 3 words move and the result is
    // {Prep, The, Place, Put, Noun}. Both parts keep their inner order.
    std::rotate(words.begin(), place, words.end());
    return placeWords;
}

} // namespace

QStringList prepositionSpeech(Structure structure, const Phrase& phrase, bool placeFirst)
{
    // A copy, so the rotation does not alter the shared table.
    std::vector<Word> words = wordOrder(wordOrders, structure, phrase.language);
    // 0 stands both for the usual order and for a language that keeps it in spite of `placeFirst`.
    const std::ptrdiff_t placeWords = placeFirst ? movePlaceToFront(words, phrase.language) : 0;
    // Made after the reordering, since the clips have to follow the new order. The pause goes in
    // by word count, which relies on one clip for each word of the place: in the English example,
    // 3 words put it at index 3, just before Put.
    QStringList clips = clipNames(words, phrase);
    // A pause, as a comma would be written, so that "on the green couch put the cup" is not first heard as
    // one long name of a place.
    if (placeWords > 0)
        clips.insert(placeWords, "_pause05");
    return clips;
}

} // namespace oskelund::phrases
