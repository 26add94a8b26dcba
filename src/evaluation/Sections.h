#pragma once

#include "progress/Evaluations.h"

#include <array>

// The thirteen sections of the questionnaire and how its answers are scored.
namespace oskelund {

constexpr int checklistSections = 13;
// Of the running checklist's answers, this one stands for "not answered".
constexpr QChar unanswered = u'9';

struct Section {
    int first;   // question
    int count;   // of questions
    int answers; // offered: 3 to 6
    // The first answer scores highest, so that in every section a higher score means more difficulty.
    bool reversed;
};

// clang-format off
inline constexpr std::array<Section, checklistSections> sections{{
    {  0, 14, 3, true },  // speech, language and communication
    { 14, 20, 3, false},  // sociability
    { 34, 18, 3, true },  // sensory and cognitive awareness
    { 52, 25, 4, false},  // health, physical and behaviour
    { 77, 20, 3, true },  // complex language
    { 97,  4, 6, false},  // time a week
    {101,  6, 6, false},  // time a day
    {107,  1, 5, false},  // parents' education
    {108,  3, 6, false},  // diets
    {111,  6, 6, false},  // foods
    {117,  7, 6, false},  // medications
    {124, 10, 6, false},  // supplements and habits
    {134, 25, 3, false},  // motor control
}};
// clang-format on

// The first four sections make up the total score.
constexpr int totalledSections = 4;

int sectionOf(int question);

// The number of the question inside its section, as the questionnaire shows it. Sections 5 to 7 count on
// through one sequence.
int numberInSection(int question);

// Nothing if the character is no answer that the question's section offers.
std::optional<int> answerOf(QChar answer, int question);

struct Scores {
    QString digits; // one per question
    int total = 0;  // of the first four sections
    std::array<int, checklistSections> sections{};
};

// Of a complete checklist: each answer must be one that its section offers.
Scores score(QStringView answers);

} // namespace oskelund
