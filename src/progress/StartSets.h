#pragma once

#include "progress/Student.h"

// A start set gives a new student their games, first levels and length of session. Each function here is
// one transaction, after which the student has keys::startSet.
namespace oskelund {

// Lowers nothing that is stored and deselects no game, so it is safe to apply again after play.
void applyStartSet(Student student, StartSet set);

// The starting difficulty's choices, where 1 is the most demanding and 3 the easiest, and their sets.
StartSet startSetOfDifficulty(int choice);
// The choice nearest to a set; none for a value that is no set.
std::optional<int> difficultyOfStartSet(StartSet set);

// From keys::startingDifficulty.
void startByDifficulty(Student student);
// From keys::birthDate.
void startByAge(Student student, const QDateTime& now);
// From keys::arithmeticSkill. It also sets the level of the arithmetic game, even to a lower one.
void startByArithmeticSkill(Student student);

} // namespace oskelund
