#pragma once

#include "evaluation/Sections.h"
#include "language/Translator.h"
#include "progress/Student.h"
#include "support/Clock.h"

#include <functional>

namespace oskelund {

// The checklist that one student is answering. Every answer is stored as it is given, so that the
// checklist survives anything; after 16 days without an answer it is begun afresh.
class Record {
public:
    Record(Student student, const Clock& clock);

    // Resumes the student's checklist, or begins and stores a new one. A stored checklist is first made
    // one of 159 answers, each one that its section offers, or none.
    void open();

    const QString& answers() const { return m_answers; }
    int answered() const;
    bool isComplete() const { return answered() == checklistQuestions; }
    // Nothing once every question is answered.
    std::optional<int> firstUnanswered() const;
    std::optional<int> answer(int question) const { return answerOf(m_answers[question], question); }

    // Counts the time taken towards the answering time, unless it is implausible.
    void record(int question, int answer, Duration taken);

    struct Submission {
        int index;
        Scores scores;
    };
    // Stores the complete checklist under the next free index, queues it for uploading and ends it, all
    // at once. Throws Error if it is not complete or no further checklist can be stored.
    Submission submit();

    // Ends the student's checklist unsubmitted.
    void discard();

private:
    Student m_student;
    const Clock& m_clock;
    QString m_answers;
};

// Of a completed checklist, as text in the app language: its date and its scores. It says "?" for a score
// that cannot be read.
QString checklistReport(const Preferences& preferences, int k, const Translator& translator);
// Those of this student, oldest first.
QString studentReports(const Student& student, const Translator& translator);

// The text that thanks for a submission, with "$tot$" and "$s1$" to "$s5$" filled in.
QString thanksFor(QString text, const Scores& scores);

} // namespace oskelund
