/*
 * Reads the sections table to score a checklist: score() has answerOf() check each character, then
 * adds its points to the section that sectionOf() finds.
 */
#include "evaluation/Sections.h"

#include "support/Error.h"

namespace oskelund {

int sectionOf(int question)
{
    int section = 0;
    // Relies on the sections standing in ascending order: question 100 passes 97 but not 101, so
    // it is in section 5.
    while (section + 1 < checklistSections && question >= sections[section + 1].first)
        ++section;
    return section;
}

int numberInSection(int question)
{
    const int section = sectionOf(question);
    const bool sharesTheTimeSequence = section >= 5 && section <= 7;
    // Question 103, in section 6, is counted from 97 and gets number 7.
    return question - sections[sharesTheTimeSequence ? 5 : section].first + 1;
}

std::optional<int> answerOf(QChar answer, int question)
{
    const int position = answer.digitValue();
    if (position < 0 || position >= sections[sectionOf(question)].answers)
        return std::nullopt;
    return position;
}

Scores score(QStringView answers)
{
    if (answers.size() < checklistQuestions)
        throw Error(QStringLiteral("An evaluation of %1 answers cannot be scored.").arg(answers.size()));
    Scores scores;
    for (int question = 0; question < checklistQuestions; ++question) {
        const std::optional<int> answer = answerOf(answers[question], question);
        if (!answer)
            throw Error(QStringLiteral("Question %1 of the evaluation has no answer.").arg(question));
        const int section = sectionOf(question);
        // Each reversed section offers three answers, so 0, 1 and 2 become 2, 1 and 0.
        const int points = sections[section].reversed ? 2 - *answer : *answer;
        scores.digits += QString::number(points);
        scores.sections[section] += points;
        if (section < totalledSections)
            scores.total += points;
    }
    return scores;
}

} // namespace oskelund
