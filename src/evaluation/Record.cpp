/*
 * Keeps one student's running checklist both in the preferences and in m_answers, a string with
 * one character per question, and turns it into a scored evaluation. open() has to come first,
 * because it fills the string that counting, recording and submitting work on. record() writes
 * through to the preferences with each answer; submit() scores the whole string, stores the result
 * under an index of its own and clears the running checklist. The free functions at the end put
 * scores into text.
 */
#include "evaluation/Record.h"

#include "support/Error.h"
#include "support/Log.h"
#include "support/WrittenDates.h"

namespace oskelund {
namespace {

using namespace std::chrono_literals;

constexpr int daysToResume = 16;
// A longer answer was most likely left standing, and a negative one crossed midnight.
constexpr Duration longestAnswer = 180s;
constexpr int skipsAfterSubmission = 5;

// Cut or filled to the length of a checklist, and without answers that the question does not offer.
QString repaired(const QString& stored)
{
    QString answers = stored.left(checklistQuestions);
    answers.resize(checklistQuestions, unanswered);
    for (int question = 0; question < checklistQuestions; ++question) {
        // The mark '9' fails this test too, as no section offers more than six answers, and is
        // simply written again. A '4' at question 0, which offers three, becomes unanswered.
        if (!answerOf(answers[question], question))
            answers[question] = unanswered;
    }
    return answers;
}

} // namespace

Record::Record(Student student, const Clock& clock) : m_student(student), m_clock(clock) {}

void Record::open()
{
    // A checklist whose date is missing counts as old, and one whose date cannot be read as new.
    const QString date =
        m_student.has(keys::currentChecklistDate) ? m_student.get(keys::currentChecklistDate) : absentDate;
    // A checklist last touched 15 days ago is resumed, and one of 16 days is replaced.
    if (m_student.has(keys::currentChecklist) && daysSince(date, m_clock.now()) < daysToResume) {
        m_answers = repaired(m_student.get(keys::currentChecklist));
        qCDebug(logApp) << "Resuming an evaluation with" << answered() << "answers";
        return;
    }
    m_answers = QString(checklistQuestions, unanswered);
    Preferences& preferences = m_student.preferences();
    preferences.transact([&] {
        m_student.set(keys::currentChecklist, m_answers);
        m_student.set(keys::currentChecklistDate, shortDateString(m_clock.today()));
    });
    qCDebug(logApp) << "Beginning a new evaluation";
}

int Record::answered() const
{
    // Counts whatever is not the mark as an answer, which holds because open() and record() let
    // nothing else in. It means something only after open(): an empty string would give 159.
    return int(checklistQuestions - m_answers.count(unanswered));
}

std::optional<int> Record::firstUnanswered() const
{
    const qsizetype found = m_answers.indexOf(unanswered);
    return found < 0 ? std::nullopt : std::optional<int>(int(found));
}

void Record::record(int question, int answer, Duration taken)
{
    // Also turns away the value 9, which would otherwise be stored as the mark for unanswered.
    if (!answerOf(QChar(u'0' + answer), question))
        throw Error(QStringLiteral("Question %1 offers no answer %2.").arg(question).arg(answer));
    // A copy is changed and stored first; m_answers takes it over only after transact() has
    // returned, so an exception on the way leaves the member as it was.
    QString answers = m_answers;
    answers[question] = QChar(u'0' + answer);
    Preferences& preferences = m_student.preferences();
    preferences.transact([&] {
        m_student.set(keys::currentChecklist, answers);
        m_student.set(keys::currentChecklistDate, shortDateString(m_clock.today()));
        if (taken > 0s && taken < longestAnswer)
            preferences.increment(keys::answeringMilliseconds, int(taken.count()));
    });
    m_answers = answers;
}

Record::Submission Record::submit()
{
    if (!isComplete())
        throw Error(QStringLiteral("The evaluation cannot be submitted before all questions are answered."));
    Preferences& preferences = m_student.preferences();
    const std::optional<int> next = nextChecklistIndex(preferences);
    if (!next)
        throw Error(QStringLiteral("This device cannot store any further evaluation."));
    const int k = *next;
    // Scored before the transaction begins, so that an answer score() refuses throws before
    // anything is written.
    const Scores scores = score(m_answers);
    preferences.transact([&] {
        // These are points, not the answers as given: in a reversed section an answer of 0 is
        // stored as 2.
        preferences.set(keys::checklist(k), scores.digits);
        preferences.set(keys::checklistDate(k), shortDateString(m_clock.today()));
        preferences.set(keys::checklistTotalScore(k), QString::number(scores.total));
        for (int part = 1; part <= 5; ++part)
            preferences.set(keys::checklistSectionScore(part, k), QString::number(scores.sections[part - 1]));
        preferences.set(keys::checklistStudent(k), QString::number(preferences.get(keys::currentStudent)));
        // Has to be read before the next statement removes it, so that the next evaluation starts
        // its time from nothing.
        preferences.set(keys::checklistDuration(k),
                        QString::number(preferences.get(keys::answeringMilliseconds)));
        preferences.remove(keys::answeringMilliseconds);
        preferences.set(keys::lastChecklistIndex, k);
        m_student.set(keys::lastChecklistDate, shortDateString(m_clock.today()));
        queueChecklistUpload(preferences, k);
        // Runs a transaction of its own inside this one. It leaves m_answers as it is, so open()
        // must be called before another evaluation is recorded.
        discard();
    });
    qCDebug(logApp) << "Stored evaluation" << k;
    return {k, scores};
}

void Record::discard()
{
    m_student.preferences().transact([this] {
        m_student.remove(keys::currentChecklist);
        m_student.remove(keys::currentChecklistDate);
        m_student.set(keys::skipsLeft, skipsAfterSubmission);
    });
}

QString checklistReport(const Preferences& preferences, int k, const Translator& translator)
{
    const auto translate = [&](const QString& english) { return translator.translate(english); };
    const auto part = [&](int number) {
        const QString stored = preferences.get(keys::checklistSectionScore(number, k)).trimmed();
        bool isNumber = false;
        const int value = stored.toInt(&isNumber);
        return std::pair(isNumber ? std::optional<int>(value) : std::nullopt,
                         isNumber ? stored : QStringLiteral("?"));
    };
    std::optional<int> total = 0;
    // The total is added up again from the four section scores. One that cannot be read empties it
    // for good: 10, 12, "?" and 8 give "?", not 30.
    for (int number = 1; number <= totalledSections; ++number)
        total = total && part(number).first ? std::optional<int>(*total + *part(number).first) : std::nullopt;

    const QDate date = parseShortDate(preferences.get(keys::checklistDate(k)));
    const QString newLine = QStringLiteral("\r\n");
    const QLocale locale = translator.locale();
    QString report = writtenDate(date, locale, DateStyle::Written) + newLine;
    report += translate("ATEC total score: %1").arg(total ? QString::number(*total) : "?") + newLine;
    // The instrument's subscales keep their English names, whose translations it publishes itself.
    const char* subscales[] = {"Subsection I - Speech/Language/Communication", "Subsection II - Sociability",
                               "Subsection III - Sensory/Cognitive Awareness",
                               "Subsection IV - Health/Physical/Behavior"};
    for (int number = 1; number <= totalledSections; ++number)
        report += QString(subscales[number - 1]) + ": " + part(number).second + newLine;
    report += translate("Complex Language Checklist (not part of ATEC total score): %1").arg(part(5).second);
    return report;
}

QString studentReports(const Student& student, const Translator& translator)
{
    QString reports;
    for (const int k : completedChecklists(student.preferences())) {
        const QString owner = student.preferences().get(keys::checklistStudent(k));
        // An evaluation without an owner counts as student 0's, and so does one whose owner is not
        // a number, since toInt() then gives 0.
        if ((owner.isEmpty() ? 0 : owner.toInt()) == student.index())
            reports += checklistReport(student.preferences(), k, translator) + "\r\n\r\n";
    }
    return reports;
}

QString thanksFor(QString text, const Scores& scores)
{
    text.replace("$tot$", QString::number(scores.total));
    // Parts count from 1 and the array from 0, so "$s5$" takes sections[4], which is not in the
    // total.
    for (int part = 1; part <= 5; ++part)
        text.replace(QStringLiteral("$s%1$").arg(part), QString::number(scores.sections[part - 1]));
    return text;
}

} // namespace oskelund
