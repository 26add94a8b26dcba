/*
 * Asks a question with fixed answers and stores the chosen one under the student's key. choose()
 * notes an index; next() then stores that answer and calls leave(), or calls refuse() if there is
 * none. Two screens build on this: ImprovementScreen comes after registration, passes itself over
 * when there is no earlier evaluation to compare with, and leads on to DiagnosisScreen.
 */
#include "onboarding/QuestionScreens.h"

#include "language/RichText.h"
#include "language/Translator.h"
#include "platform/Navigator.h"
#include "progress/Student.h"

namespace oskelund {

QuestionScreen::QuestionScreen(Services& services, StudentKey<QString> key, QStringList answers)
    : OnboardingScreen(services, "QuestionPage"), m_key(std::move(key)), m_answers(std::move(answers))
{
}

// Translated for display only. next() stores the text from m_answers, so the stored answer does
// not depend on the app's language, but rewording an answer changes what is stored.
QStringList QuestionScreen::answers() const
{
    QStringList translated;
    for (const QString& answer : m_answers)
        translated << translate(answer);
    return translated;
}

void QuestionScreen::choose(int answer)
{
    m_chosen = answer;
    setRefused(false);
}

// Signals even if the value stays the same, as choose() relies on this to announce a new choice.
void QuestionScreen::setRefused(bool refused)
{
    m_refused = refused;
    emit changed();
}

void QuestionScreen::next()
{
    // Negative means that nothing is chosen yet. Any other value is used as an index into
    // m_answers, so it must follow the order of answers().
    if (m_chosen < 0)
        refuse();
    else if (attempt([this] { student().set(m_key, m_answers[m_chosen]); }))
        leave();
}

void QuestionScreen::goBack()
{
    services().navigator.open(screenName::registration);
}

ImprovementScreen::ImprovementScreen(Services& services)
    : QuestionScreen(services, keys::improvement,
                     {"significantly worsened", "a little bit worsened", "about the same",
                      "a little bit improved", "significantly improved"})
{
}

void ImprovementScreen::start()
{
    // The index counts from 0, so 1 is the second evaluation. title() needs this too, as it reads
    // the date at the index before the last.
    if (services().preferences.get(keys::lastChecklistIndex) < 1)
        leave();
}

QString ImprovementScreen::title() const
{
    const Preferences& preferences = services().preferences;
    const QString previous =
        preferences.get(keys::checklistDate(preferences.get(keys::lastChecklistIndex) - 1));
    // A month counts as 30 days. After 45 days this is 1.5, and the last argument below is 1;
    // after 90 days it is 3.0, and the argument is 0.
    const double months = daysSince(previous, services().clock.now()) / 30.0;
    return services().translator.translate(
        "Since my last ATEC survey (%n month ago),\nI feel that my child's language comprehension has",
        "Since my last ATEC survey (%n months ago),\nI feel that my child's language comprehension has",
        months, months > 2 ? 0 : 1);
}

void ImprovementScreen::refuse()
{
    setRefused(true);
    // The refusal withdraws itself after this time, or sooner if choose() is called.
    timers().after(Duration(1000), [this] { setRefused(false); });
}

void ImprovementScreen::leave()
{
    services().navigator.open(screenName::diagnosis);
}

DiagnosisScreen::DiagnosisScreen(Services& services)
    : QuestionScreen(services, keys::diagnosis,
                     {"Suspected Autism", "Mild Autism", "Moderate Autism", "Severe Autism",
                      "Pervasive Developmental Disorder", "Lost Diagnosis of Autism or PDD",
                      "Asperger Syndrome", "Social Communication Disorder", "Specific Language Impairment",
                      "Apraxia (Difficulty coordinating movements)", "Sensory Processing Disorder",
                      "Down Syndrome", "Other Genetic Disorder", "No autism. Mild Language Delay",
                      "No autism. Diagnosed with ADHD or ADD", "No autism. Normally developed child"})
{
}

void DiagnosisScreen::goBack()
{
    // The question on improvement is asked only once there are two evaluations to compare.
    const bool improvementAsked = services().preferences.get(keys::lastChecklistIndex) >= 1;
    // Uses the same limit as ImprovementScreen::start(). With fewer evaluations that screen would
    // send the user straight back here, so this goes one screen further back.
    services().navigator.open(improvementAsked ? screenName::improvement : screenName::registration);
}

QString DiagnosisScreen::title() const
{
    // The title doubles as the message when next() was pressed without a choice.
    return refused() ? translate("Please correct the Diagnosis") : translate("Current Diagnosis");
}

QString DiagnosisScreen::agreement() const
{
    // The marks are part of the text that is looked up, so richText() has to come after
    // translate().
    return richText(translate("By clicking <i>Next</i>, you agree to <color=darkblue>Terms of "
                              "Service</color> and <color=darkblue>Privacy Policy</color>"));
}

} // namespace oskelund
