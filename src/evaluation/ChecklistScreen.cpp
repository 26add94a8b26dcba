/*
 * Runs one visit to the questionnaire. start() loads the wording, opens the record and shows the
 * first unanswered question; without wording the text getters return empty values. choose() stores
 * an answer and moves on by a timer, with m_pending blocking other steps meanwhile. submit()
 * passes a score to the handover and fills the thanks, and closeThanks() leaves for registration.
 */
#include "evaluation/ChecklistScreen.h"

#include "language/RichText.h"
#include "platform/Handover.h"
#include "platform/Navigator.h"
#include "support/Log.h"

#include <cmath>

namespace oskelund {
namespace {

using namespace std::chrono_literals;

// Long enough to see the check mark, short enough not to wait for.
constexpr Duration answerShown = 300ms;
// Text of this length wants the room of the instruction.
constexpr int longQuestion = 80;
constexpr int lastQuestion = checklistQuestions - 1;

Duration sinceMidnight(const Clock& clock)
{
    return Duration(clock.now().time().msecsSinceStartOfDay());
}

} // namespace

ChecklistScreen::ChecklistScreen(Services& services)
    : EvaluationScreen(services, "ChecklistPage"), m_record(student(), services.clock)
{
}

void ChecklistScreen::start()
{
    const std::optional<Wording> wording = readWording();
    if (!wording)
        return;
    // The language is the evaluated person's, and is not logged.
    m_tables = wording->of(services().preferences.get(keys::evaluationLanguage));
    if (!attempt([this] { m_record.open(); })) {
        services().navigator.open(screenName::home);
        return;
    }
    // With every question answered the visit opens at question 0, and complete() already allows
    // the submission.
    show(m_record.firstUnanswered().value_or(0));
}

void ChecklistScreen::back()
{
    if (m_submitted)
        closeThanks();
    else
        openParentCorner();
}

QString ChecklistScreen::instruction() const
{
    return m_tables && !m_answeredThisVisit ? m_tables->instruction : QString();
}

QString ChecklistScreen::sectionTitle() const
{
    return m_tables ? m_tables->titles[sectionOf(m_question)] : QString();
}

QString ChecklistScreen::questionText() const
{
    return m_tables ? m_tables->questions[m_question] : QString();
}

bool ChecklistScreen::tall() const
{
    return m_tables && !m_tables->instruction.isEmpty() && m_answeredThisVisit &&
           questionText().size() >= longQuestion;
}

QStringList ChecklistScreen::labels() const
{
    return m_tables ? m_tables->labels[sectionOf(m_question)] : QStringList();
}

int ChecklistScreen::chosen() const
{
    return m_tables ? m_record.answer(m_question).value_or(-1) : -1;
}

bool ChecklistScreen::canGoBack() const
{
    return !m_pending && m_question > 0;
}

bool ChecklistScreen::canGoNext() const
{
    return !m_pending && !complete() && chosen() >= 0 && following() != m_question;
}

bool ChecklistScreen::complete() const
{
    return m_tables && (m_submitted || m_record.isComplete());
}

double ChecklistScreen::progress() const
{
    // The question being answered counts too, so the bar starts above zero; min() holds it at 1.0
    // once all are answered.
    return std::min(1.0, (m_record.answered() + 1.0) / checklistQuestions);
}

QString ChecklistScreen::progressText() const
{
    // Rounded up, so that a first answer never reads as 0%: 1 of 40 would be 2.5, shown as 3.
    const int percent = int(std::ceil(m_record.answered() * 100.0 / checklistQuestions));
    // Messages are joined left to right in every language.
    return QString::number(percent) + "% " + translate("completed");
}

int ChecklistScreen::following() const
{
    // If 7 is the first unanswered question, 3 leads to 4, 6 to 7, and 12 back to 7. Question 7
    // leads to itself, which canGoNext() takes as no step. With all answered, it goes on one by
    // one and stays at the last.
    const int first = m_record.firstUnanswered().value_or(checklistQuestions);
    if (m_question + 1 <= std::min(first, lastQuestion))
        return m_question + 1;
    return first < checklistQuestions ? first : m_question;
}

void ChecklistScreen::show(int question)
{
    m_question = std::clamp(question, 0, lastQuestion);
    m_shownAt = sinceMidnight(services().clock);
    qCDebug(logApp) << "Evaluation question" << m_question << "with" << m_record.answered() << "answered";
    emit changed();
}

void ChecklistScreen::choose(int answer)
{
    if (m_pending || !m_tables || answer < 0 || answer >= labels().size())
        return;
    const Duration taken = sinceMidnight(services().clock) - m_shownAt;
    // If storing fails, m_pending stays unset, so the question remains and can be answered again.
    if (!attempt([&] { m_record.record(m_question, answer, taken); }))
        return;
    m_pending = true;
    m_answeredThisVisit = true;
    emit changed();
    timers().after(answerShown, [this] {
        // Cleared before show(), whose changed() has the view read canGoBack() and canGoNext()
        // anew.
        m_pending = false;
        show(following());
    });
}

void ChecklistScreen::goBack()
{
    if (canGoBack())
        show(m_question - 1);
}

void ChecklistScreen::goNext()
{
    if (canGoNext())
        show(following());
}

void ChecklistScreen::submit()
{
    if (m_pending || !complete() || m_submitted)
        return;
    attempt([this] {
        // Comes first: if it throws, m_submitted stays false and the handover is untouched.
        const Record::Submission submission = m_record.submit();
        m_submitted = true;
        Handover& handover = services().handover;
        // hasParentCorner() is false for as long as this is set.
        handover.evaluationRequired = false;
        handover.verbalScore = submission.scores.sections[0];
        m_thanks = richText(thanksFor(longText("KIVO_EvaluationThankYou"), submission.scores));
        emit changed();
    });
}

void ChecklistScreen::closeThanks()
{
    services().navigator.open(screenName::registration);
}

} // namespace oskelund
