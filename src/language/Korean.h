#pragma once

#include "language/Language.h"

// Korean speaks its particles as clips of their own, in a form that depends on how the word before ends.
// Each function gives a clip's name: an empty one in any other language, or for a word outside its list.

namespace oskelund {

// Nouns 0-9, numbers from 1, animals 0-51, people 0-17, vehicles and office 0-36, food and kitchen 0-42.
enum class WordList { Nouns, Digits, Animals, Family, Vehicles, Food };

QString postpositionForSubject(Language language, WordList list, int word);
QString postpositionForObject(Language language, WordList list, int word);
// After the first of two animals, which is one of 0-32.
QString andBetweenTwoAnimals(Language language, int animal);
// After one of the places 5-14 that something is taken to: 로 or 으로.
QString postpositionForDirection(Language language, int noun);
// After the numeral that counts one of the nouns 0-9.
QString countingUnit(Language language, int noun);
// "How many are there?", which ends in the counting unit of one of the nouns 0-9: 모두 몇 마리인가요?
QString howManyInCountingUnit(Language language, int noun);
// After that counting unit, which decides the form of the particle in place of the noun.
QString postpositionForObjectAfterCountingUnit(Language language, int noun);

} // namespace oskelund
