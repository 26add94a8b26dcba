/*
 * Offers one of two lists of answers, by the scale given at construction, and takes the answer in
 * two steps. select() only marks an option; confirm() applies the marked one and leaves. Options
 * count from 1, and 0 means that none is marked.
 */
#include "onboarding/DifficultyScreen.h"

#include "progress/FirstStart.h"
#include "progress/StartSets.h"

namespace oskelund {
namespace {

QVariant option(const QString& text, const QString& detail = {})
{
    return QVariantMap{{"text", text}, {"detail", detail}};
}

} // namespace

DifficultyScreen::DifficultyScreen(Services& services, Scale scale)
    : OnboardingScreen(services, "DifficultyPage"), m_scale(scale)
{
}

QVariantList DifficultyScreen::options() const
{
    // The position in the list is the number that confirm() hands on: "Knows number symbols up to
    // 10" is third and is stored as 3. Inserting or moving an entry would change what the numbers
    // already stored stand for.
    if (isArithmetic()) {
        return {
            option(translate("My child cannot yet count")),
            option(translate("My child can count up to 10")),
            option(translate("Knows number symbols up to 10")),
            option(translate("Knows addition with numbers up to 10")),
            option(translate("Knows addition and subtraction up to 10")),
            option(translate("Needs to learn the concept of multiplication")),
            option(translate("Needs to improve multiplication skills")),
            option(translate("Needs to learn the concept of division")),
            option(translate("Needs to practice division")),
            option(translate("Knows division, just needs practice in math")),
        };
    }
    return {
        option(translate("I want to start with CHALLENGING exercises"),
               translate("(recommended for individuals recovering from a stroke)")),
        option(translate("I want to start with INTERMEDIATE exercises"),
               translate("(recommended for individuals with mild cognitive impairment)")),
        option(translate("I want to start with VERY EASY exercises"),
               translate("(recommended for individuals with severe cognitive impairment)")),
    };
}

void DifficultyScreen::select(int option)
{
    // back() passes 0, which withdraws the mark and stays on this screen.
    m_selection = option;
    emit changed();
}

void DifficultyScreen::confirm()
{
    if (m_selection == 0)
        return;
    attempt([this] {
        if (isArithmetic()) {
            // The skill is set first, because startByArithmeticSkill() is given only the student
            // and not the selection. One transaction holds both steps.
            services().preferences.transact([this] {
                services().preferences.set(keys::arithmeticSkill, m_selection);
                startByArithmeticSkill(student());
            });
        } else {
            FirstStart(services().preferences).chooseStartingDifficulty(student(), m_selection);
        }
        leaveWithStartSet();
    });
}

} // namespace oskelund
