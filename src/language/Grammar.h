#pragma once

#include "language/Gender.h"

// A sentence is a list of clips, and an inflected word is a clip with a suffix: "the" + "_s_f".
// The functions here choose the suffixes. A language that does not inflect the word gets none.

namespace oskelund {

// Sentences open with "_imagine" and an ending, in place of "_move_animals_so_that".
bool replacesMoveAnimalsWithImagine(Language language);
bool hasVerbAtEndOfSentence(Language language);
// Nouns and their modifiers inflect by case.
bool hasCases(Language language);
bool hasArticleBeforeNoun(Language language);
bool isRomance(Language language);
// Inside a sentence an animal is "anme_", not "anim_".
bool hasAnmeClips(Language language);
// As a destination a person is "famd_", not "fami_".
bool hasFamdClips(Language language);

// The part that a noun plays in its sentence.
enum class Case {
    Find,          // the object of "find" or "give me": the plain gender suffix
    Nominative,    // the subject
    Named,         // the subject, named without an article
    Dative,        // after a German preposition
    Rides,         // after the verb "_rides"
    Carries,       // after the verb "_carries"
    NoNoun,        // a modifier that stands alone
    Accusative,    // where a thing is put, in Russian
    Prepositional, // where a thing is, in Russian
    GiveMe,        // a numeral in a request for things
    TwoGroups,     // a numeral in "two groups of ..."
};

// Which list a noun's number refers to. Only German tells them apart.
enum class NounList { Nouns, Family };

// For an article (`the`), adjective or colour before a noun.
QString modifierFormBasedOnGender(Language language, bool plural, int noun, Case wordCase = Case::Find,
                                  bool the = false, NounList list = NounList::Nouns);
// For an article (`the`) or adjective before an animal.
QString modifierAnimals(Language language, bool plural, int animal, Case wordCase = Case::Find,
                        bool the = false);

// The spatial prepositions are 0 on, 1 under, 2 in front of and 3 behind.

// For the modifier of the noun that follows a preposition.
QString modifierFormBasedOnSpatialPrepAndGender(Language language, bool plural, int preposition, int noun,
                                                Case wordCase);
// For the preposition itself, which in the Romance languages includes the article.
QString prepositionFormBasedOnSpatialPrepAndGender(Language language, bool plural, int noun);
// For the noun that follows a preposition: where a thing is to be `put`, or else where it is.
QString nounFormBasedOnSpatialPrep(Language language, int preposition, bool put = true);

// The verb "put" for noun 0-9, or for an animal or a person as `noNoun`. German and Russian lay down a
// ball or a book ("legen Sie", "положите") and stand the rest up ("stellen Sie", "поставьте").
QString putVerb(Language language, int noun);

// For the noun that follows a numeral.
QString nounFormBasedOnNumber(Language language, int number, bool giveMe);
// For the numeral before a noun. The cases are GiveMe, TwoGroups and Nominative.
QString numberGenderEndingBasedOnNoun(Language language, int number, int noun, Case wordCase);

// Russian counts two or more in words that agree with the count and, where the counted things are the object
// of a verb, with whether they are alive: "три зелёные машины" and "три зелёные собаки" as subjects, "дайте
// мне три зелёные машины", but "дайте мне трёх зелёных собак". From five on: "пять зелёных собак" either way.
struct RussianCount {
    QString numeral;  // the suffix of "numb_"
    QString modifier; // the suffix of each adjective and colour
    QString noun; // the prefix of the noun: "nopl_" after two to four ("собаки"), "nouh_" ("собак")
};
// For a `number` of two or more; `object` where they are the object of a verb.
RussianCount russianCount(int number, Gender gender, bool animate, bool object);

} // namespace oskelund
