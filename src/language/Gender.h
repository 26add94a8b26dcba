#pragma once

#include "language/Language.h"

// The grammatical genders of the words that games speak. The lexicon must word each with a noun of this
// gender.

namespace oskelund {

// `None` is the answer for a word outside the tables, and in a language without genders.
enum class Gender { None, Masculine, Feminine, Neuter, Plural };

// In place of a word's number, when a modifier is spoken alone.
constexpr int noNoun = -1;

// "_m", "_f", "_n", "_p" or nothing.
QString genderSuffix(Gender gender);

// Nouns 0-9, and in German 0-14. Only in Arabic does the plural have a gender of its own.
Gender genderNoun(Language language, int noun, bool plural = false);
// Of nouns 0-14 only the dog is alive, which Russian tells apart when it is counted (`russianCount`).
bool isAnimateNoun(int noun);
// Animals 0-19.
Gender genderAnimal(Language language, int animal);
// People 0-17.
Gender genderFamilyInGerman(int person);
// People 0-6, the family of the chains.
Gender genderFamilyInSpanish(int person);

} // namespace oskelund
