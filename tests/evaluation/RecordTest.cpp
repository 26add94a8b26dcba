/*
 * Follows a checklist from scoring its answers through resuming, recording and submitting to its
 * upload and its report. Answers travel as a string with one character per question, the position
 * chosen or '9' for none, and score() turns them into points and a sum for each section. The
 * fixture keeps its state in a TestApp, whose preferences hold both the checklist under way and
 * the completed ones. Tests therefore plant keys directly, act through a Record and read the keys
 * back.
 */
#include "evaluation/Record.h"
#include "evaluation/EvaluationKeys.h"
#include "evaluation/EvaluationTesting.h"
#include "support/Error.h"
#include "testing/FullDisk.h"

#include <gtest/gtest.h>

namespace oskelund::test {
namespace {

using namespace std::chrono_literals;

// Every question answered at the same position, or at the last that its section offers.
QString allAt(int position)
{
    QString answers;
    for (int question = 0; question < checklistQuestions; ++question) {
        // The last position differs by section: it is 2 where three answers are offered and 3
        // where four are.
        const int offered = sections[sectionOf(question)].answers;
        answers += QString::number(position < 0 ? offered - 1 : position);
    }
    return answers;
}

TEST(Scoring, FollowsEachSectionsDirection)
{
    struct Case {
        int position;
        std::array<int, 5> parts;
        int total;
    };
    // Position 0 earns 2 points in the first, third and fifth sections and none in the second and
    // fourth, so 14, 18 and 20 questions give 28, 36 and 40. The total adds the first four
    // sections alone: 28 + 0 + 36 + 0 = 64.
    const Case cases[] = {
        {0, {28, 0, 36, 0, 40}, 64},
        {1, {14, 20, 18, 25, 20}, 77},
        {-1, {0, 40, 0, 75, 0}, 115},
    };
    for (const auto& [position, parts, total] : cases) {
        SCOPED_TRACE(position);
        const Scores scores = score(allAt(position));
        EXPECT_EQ(scores.total, total);
        EXPECT_EQ(std::vector(scores.sections.begin(), scores.sections.begin() + 5),
                  std::vector(parts.begin(), parts.end()));
        EXPECT_EQ(scores.digits.size(), checklistQuestions);
    }
    // The digits hold points, not positions, one for each question: 97 in the five scored sections
    // and 62 beyond them make 159.
    EXPECT_EQ(score(allAt(0)).digits, QString(14, '2') + QString(20, '0') + QString(18, '2') +
                                          QString(25, '0') + QString(20, '2') + QString(62, '0'));
    // Beyond the scored sections an answer counts as its position.
    EXPECT_EQ(score(allAt(-1)).digits.mid(97, 12), "555555555545");
    EXPECT_THROW(score(QString(checklistQuestions, unanswered)), Error);
}

TEST(Scoring, SectionsNumberTheirQuestionsAndSharesOneSequenceForTheTimes)
{
    // Question 107 offers five answers where 97 to 106 offer six, so it needs a section of its
    // own, yet it carries on their numbering as 11. Question 108 begins again at 1.
    const std::pair<int, int> cases[] = {{0, 1},   {13, 14}, {14, 1},   {76, 25},  {77, 1},  {97, 1},
                                         {100, 4}, {101, 5}, {106, 10}, {107, 11}, {108, 1}, {158, 25}};
    for (const auto& [question, number] : cases)
        EXPECT_EQ(numberInSection(question), number) << question;
}

class Recording : public testing::Test {
protected:
    Record open()
    {
        // Made anew on each call, so a second open() knows only what the first one stored.
        Record record(app.student(), app.clock);
        record.open();
        return record;
    }

    void store(const QString& answers, int daysAgo)
    {
        // The age is counted back from the test clock's day, not from the real one.
        app.student().set(keys::currentChecklist, answers);
        app.student().set(keys::currentChecklistDate, shortDateString(app.clock.today().addDays(-daysAgo)));
    }

    TestApp app;
};

TEST_F(Recording, ResumesARecentChecklistMadeWholeAndValid)
{
    const QString answered10 = QString(10, '1');
    struct Case {
        QString stored;
        std::optional<int> daysAgo; // none: no date is stored
        QString resumed;
    };
    // Fifteen days is the greatest age that still resumes; at sixteen, or without a date, all 159
    // questions start over. Too short a string is filled up with '9' and too long a one is cut.
    // Question 52, after 14 + 20 + 18 others, is the first that offers four answers, so "3" stays
    // there while "4" becomes '9'.
    const Case cases[] = {
        {QString(150, '0'), 15, QString(150, '0') + QString(9, '9')},
        {QString(170, '1'), 0, QString(159, '1')},
        // A "5" where three answers are offered, a "3" where four are, and what is no digit.
        {"5" + QString(51, '0') + "3" + QString(105, '2') + "x", 1,
         "9" + QString(51, '0') + "3" + QString(105, '2') + "9"},
        {"2" + QString(51, '0') + "4", 1, "2" + QString(51, '0') + "9" + QString(106, '9')},
        {answered10, 16, QString(159, '9')},
        {answered10, std::nullopt, QString(159, '9')},
    };
    for (const auto& [stored, daysAgo, resumed] : cases) {
        SCOPED_TRACE(stored.toStdString());
        // store() writes a date in any case, so a case without one has to remove it before open()
        // looks.
        store(stored, daysAgo.value_or(0));
        if (!daysAgo)
            app.student().remove(keys::currentChecklistDate);
        EXPECT_EQ(open().answers(), resumed);
    }
    // A date that cannot be read gives the checklist the benefit of the doubt.
    store(answered10, 0);
    app.student().set(keys::currentChecklistDate, "13/45/2026");
    EXPECT_EQ(open().firstUnanswered(), 10);
}

TEST_F(Recording, ANewChecklistKeepsNothingOfTheLastAndIsStoredAtOnce)
{
    Record record = open();
    record.record(0, 2, 5s);
    // The switch makes the next open() work for student 4, who has no checklist yet. The answer of
    // student 0 must outlast it.
    app.preferences().set(keys::currentStudent, 4);
    EXPECT_EQ(open().answers(), QString(159, '9'));
    EXPECT_EQ(app.student().get(keys::currentChecklist), QString(159, '9'));
    EXPECT_EQ(app.student().get(keys::currentChecklistDate), "3/7/2026");
    EXPECT_EQ(Student(app.preferences(), 0).get(keys::currentChecklist), "2" + QString(158, '9'));
}

TEST_F(Recording, EveryAnswerIsStoredWithOnlyAPlausibleTime)
{
    Record record = open();
    // A time counts if it is above zero and below three minutes: 12000 + 179999 = 191999, after
    // which 180 s, 0 s and -5 s add nothing. The answers themselves are stored all the same.
    const std::pair<Duration, int> answers[] = {
        {12s, 12000}, {179999ms, 191999}, {180s, 191999}, {0s, 191999}, {-5s, 191999}};
    for (int question = 0; question < int(std::size(answers)); ++question) {
        record.record(question, 1, answers[question].first);
        EXPECT_EQ(app.preferences().get(keys::answeringMilliseconds), answers[question].second);
    }
    EXPECT_EQ(app.student().get(keys::currentChecklist), "11111" + QString(154, '9'));
    // Both positions are one past the end: question 52 offers 0 to 3, and question 0 offers 0 to
    // 2.
    EXPECT_THROW(record.record(52, 4, 1s), Error);
    EXPECT_THROW(record.record(0, 3, 1s), Error);
}

TEST_F(Recording, SubmissionStoresEverythingAtOnceOrNothing)
{
    // Checklist 1 is complete and waits for its upload, so the new one must become 2 and go ahead
    // of it in the queue.
    app.preferences().set(keys::currentStudent, 2);
    app.preferences().set(keys::checklistsToSync, "$1$");
    app.preferences().set(keys::lastChecklistIndex, 1);
    app.preferences().set(keys::checklist(1), allAt(0));
    app.preferences().set(keys::answeringMilliseconds, 4321);
    store(allAt(1), 0);
    Record record = open();
    {
        // The disk is full only within this block. The same record is submitted again after it, so
        // a failed attempt must leave the record usable as well as the store unchanged.
        const FullDisk full;
        EXPECT_THROW(record.submit(), Error);
    }
    EXPECT_FALSE(app.preferences().has(keys::checklist(2)));
    EXPECT_EQ(app.preferences().get(keys::lastChecklistIndex), 1);

    const Record::Submission submission = record.submit();
    EXPECT_EQ(submission.index, 2);
    const std::optional<CompletedChecklist> stored = completedChecklist(app.preferences(), 2);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->scores, score(allAt(1)).digits);
    EXPECT_EQ(stored->date, "3/7/2026");
    EXPECT_EQ(stored->total, 77);
    EXPECT_EQ(stored->parts, (std::array{14, 20, 18, 25, 20}));
    EXPECT_EQ(stored->student, 2);
    EXPECT_EQ(stored->milliseconds, 4321);
    EXPECT_EQ(app.preferences().get(keys::lastChecklistIndex), 2);
    EXPECT_EQ(app.preferences().get(keys::checklistsToSync), "$2$$1$");
    // Answers, date and time of the checklist under way must go with the submission, or the next
    // checklist would begin with them.
    EXPECT_FALSE(app.preferences().has(keys::answeringMilliseconds));
    EXPECT_FALSE(app.student().has(keys::currentChecklist));
    EXPECT_FALSE(app.student().has(keys::currentChecklistDate));
    EXPECT_EQ(app.student().get(keys::lastChecklistDate), "3/7/2026");
    EXPECT_EQ(app.student().get(keys::skipsLeft), 5);
}

TEST_F(Recording, RestoredChecklistsAreNeverNumberedAgain)
{
    struct Case {
        std::vector<int> stored;
        int lastCompleted;
        int next;
    };
    // The next index is one above the higher of the last completed index and the highest stored
    // one. Gaps are not filled: 0 and 2 give 3, not 1.
    const Case cases[] = {
        {{}, -1, 0},  {{3, 4, 5, 6, 7}, 7, 8}, {{3, 4, 5, 6, 7}, -1, 8}, {{0, 2}, 2, 3},
        {{}, 11, 12}, // the keys were lost, but the cloud has seen 11
    };
    for (const auto& [stored, lastCompleted, next] : cases) {
        Preferences preferences;
        for (const int k : stored)
            preferences.set(keys::checklist(k), allAt(0));
        preferences.set(keys::lastChecklistIndex, lastCompleted);
        EXPECT_EQ(nextChecklistIndex(preferences), next) << lastCompleted;
    }
    Preferences full;
    // The last index that may be used is maxChecklists - 1, so after it there is no next one.
    full.set(keys::lastChecklistIndex, maxChecklists - 1);
    EXPECT_EQ(nextChecklistIndex(full), std::nullopt);

    // As a restore leaves them: the cloud already holds 3 to 7.
    for (int k = 3; k <= 7; ++k)
        app.preferences().set(keys::checklist(k), allAt(0));
    app.preferences().set(keys::lastChecklistIndex, 7);
    store(allAt(2 - 1), 0);
    EXPECT_EQ(open().submit().index, 8);
    EXPECT_EQ(app.preferences().get(keys::lastChecklistIndex), 8);
    EXPECT_EQ(completedChecklists(app.preferences()), (std::vector{3, 4, 5, 6, 7, 8}));
}

TEST(UploadQueue, TheNewestComesFirstAndLeavesWhenSent)
{
    Preferences preferences;
    EXPECT_EQ(checklistsToUpload(preferences), std::vector<int>());
    preferences.set(keys::checklistsToSync, "$1$");
    queueChecklistUpload(preferences, 3);
    queueChecklistUpload(preferences, 13);
    EXPECT_EQ(preferences.get(keys::checklistsToSync), "$13$$3$$1$");
    EXPECT_EQ(checklistsToUpload(preferences), (std::vector{13, 3, 1}));
    // Each index has a '$' on both sides, so taking out "$3$" leaves "$13$" whole.
    markChecklistUploaded(preferences, 3);
    EXPECT_EQ(preferences.get(keys::checklistsToSync), "$13$$1$");
}

TEST_F(Recording, ReportsShowEachStudentsChecklists)
{
    // The three submissions get the indexes 0, 1 and 2. Forty days apart, those of student 0 fall
    // on March 7 and May 26; the one between them belongs to student 1 and must not appear in the
    // report.
    for (const int student : {0, 1, 0}) {
        app.preferences().set(keys::currentStudent, student);
        store(allAt(student), 0);
        open().submit();
        app.clock.advance(std::chrono::days(40));
    }
    // A part that is no number shows as "?", and so does the total, while the other parts are
    // still reported. The key counts sections from 1, so this is Subsection II of the third
    // checklist.
    app.preferences().set(keys::checklistSectionScore(2, 2), "lost");
    app.preferences().set(keys::currentStudent, 0);
    EXPECT_EQ(
        studentReports(app.student(), Translator()),
        "March 7, 2026\r\nATEC total score: 64\r\n"
        "Subsection I - Speech/Language/Communication: 28\r\nSubsection II - Sociability: 0\r\n"
        "Subsection III - Sensory/Cognitive Awareness: 36\r\nSubsection IV - Health/Physical/Behavior: 0\r\n"
        "Complex Language Checklist (not part of the ATEC total score): 40\r\n\r\n"
        "May 26, 2026\r\nATEC total score: ?\r\n"
        "Subsection I - Speech/Language/Communication: 28\r\nSubsection II - Sociability: ?\r\n"
        "Subsection III - Sensory/Cognitive Awareness: 36\r\nSubsection IV - Health/Physical/Behavior: 0\r\n"
        "Complex Language Checklist (not part of the ATEC total score): 40\r\n\r\n");
    // In the app language, each line beginning with a capital even where the name of the score has none.
    EXPECT_TRUE(studentReports(app.student(), Translator(Language::RU))
                    .startsWith("7 марта 2026 г.\r\nОбщий балл ATEC: 64\r\n"));
    EXPECT_TRUE(studentReports(app.student(), Translator(Language::DE)).startsWith("7. März 2026\r\n"));
    // There are five parts, so $s6$ stays as it is written, while $tot$ is replaced in both
    // places.
    EXPECT_EQ(thanksFor("$tot$: $s1$ $s2$ $s3$ $s4$ $s5$ $s6$ $tot$", score(allAt(1))),
              "77: 14 20 18 25 20 $s6$ 77");
}

} // namespace
} // namespace oskelund::test
