#pragma once

#include "language/Language.h"

#include <QStringList>

#include <map>
#include <vector>

namespace oskelund::phrases {

// Nouns 0-4 (dog, cup, ball, car, book) fit in a basket; 5-9 (table, chair, couch, slide, bed) are furniture.
constexpr int nounCount = 10;
constexpr int portableNounCount = 5;
enum Furniture { Table = portableNounCount, Chair, Couch, Slide, Bed };

// No instruction asks for the medium size or for grey.
enum ObjectSize { Medium, Small, Large };
constexpr int sizeCount = 3;
constexpr int grey = 0;
constexpr int colourCount = 5;
constexpr int maxObjectCount = 3;

enum Preposition { On, Under, InFront, Behind };
constexpr int prepositionCount = 4;

// "Give me", "find" and so on, taken in turn.
constexpr int openingCount = 4;

// What a picture of the table "lang" shows.
struct Features {
    int noun = 0;
    int size = Medium;
    int colour = grey;
    int count = 1;

    bool operator==(const Features&) const = default;
};

// "lang_2130"
inline QString pictureName(Features features)
{
    return QStringLiteral("lang_%1%2%3%4")
        .arg(features.noun)
        .arg(features.size)
        .arg(features.colour)
        .arg(features.count - 1);
}

// Decides the grammatical case.
enum class Mood {
    Naming,  // "red cup on table"
    Asking,  // "give me the red cup"
    Putting, // "put the red cup on the table"
};

// All that a phrase can say. Its structure decides how much of it is said.
struct Phrase {
    Language language = Language::EN;
    Mood mood = Mood::Naming;
    Features object;
    int preposition = On;
    int placeNoun = Table;
    int placeColour = grey;
    int variation = 0; // of the opening
};

enum class Structure {
    SingleNoun,
    SingleColour,
    SingleSize,
    SingleNumber,
    SinglePrep,
    SizeNoun,
    ColourNoun,
    NumberNoun,
    SizeNounGiveMe,
    ColourNounGiveMe,
    NumberNounGiveMe,
    SizeColourNoun,
    NumberColourNoun,
    NumberSizeNoun,
    NumberSizeColourNoun,
    NoModifiers,        // cup on table
    PrepColour,         // red cup on table
    PrepSize,           // small cup on table
    PrepSizeColour,     // small red cup on table
    ColourOfPlace,      // cup on blue table
    BothColours,        // red cup on blue table
    SizeAndBothColours, // small red cup on blue table
};

enum class Word {
    Opening,
    Put,
    Article, // agrees with the object
    The,     // never changes
    And,
    Noun,
    Plural,
    Subject,     // the Russian nominative
    LinkedNoun,  // Persian, ahead of an adjective
    CountedNoun, // Arabic: number and noun in one clip
    Size,
    LinkedSize, // Persian, ahead of a colour
    Colour,
    Number,
    NativeNumber,  // Korean
    Classifier,    // Chinese
    Counter,       // Korean
    Particle,      // Korean, after the object
    CountParticle, // Korean, after the counter, with which it agrees: "공 두 개를", "책 두 권을"
    Prep,
    To,     // Chinese, ahead of the place
    PrepOf, // Chinese, a place that names the thing after it: "桌子上面的狗"
    PlaceArticle,
    Place,
    LinkedPlace,
    PlaceColour,
};

// Whether a phrase of this structure gives the object's Size, Colour or Number, a Prep or the PlaceColour.
bool mentions(Structure structure, Word word);

struct WordOrder {
    std::vector<Language> languages;
    std::vector<Word> words;
};

using WordOrders = std::map<Structure, std::vector<WordOrder>>;

// The first row of each structure is the English one, which serves a language that has none.
const std::vector<Word>& wordOrder(const WordOrders& orders, Structure structure, Language language);

// Also the name of the word's card.
QString clipName(Word word, const Phrase& phrase);
QStringList clipNames(const std::vector<Word>& words, const Phrase& phrase);

} // namespace oskelund::phrases
