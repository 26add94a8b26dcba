/*
 * Gives the onboarding screens their shared exits and the link to the terms. The screens decide
 * when to leave; the methods here decide where to, by the student's index, the app's language and
 * whether the navigator has a parents' area.
 */
#include "onboarding/OnboardingScreen.h"

#include "language/Translator.h"
#include "platform/Deployment.h"
#include "platform/Navigator.h"
#include "progress/Student.h"

namespace oskelund {
namespace {

constexpr char termsLink[] = "links/terms";

} // namespace

// Puts the module's folder before the page: "ContactPage" becomes "Onboarding/ContactPage".
OnboardingScreen::OnboardingScreen(Services& services, const QString& page)
    : Screen(services, "Onboarding/" + page)
{
}

bool OnboardingScreen::hasTerms() const
{
    return services().deployment.has(termsLink);
}

void OnboardingScreen::openTerms()
{
    openLink(termsLink);
}

void OnboardingScreen::changeLanguage()
{
    services().navigator.open(screenName::appLanguage);
}

void OnboardingScreen::goHome()
{
    services().navigator.open(screenName::home);
}

void OnboardingScreen::goToParentCorner()
{
    Navigator& navigator = services().navigator;
    navigator.open(navigator.has(screenName::parentCorner) ? screenName::parentCorner : screenName::home);
}

void OnboardingScreen::leaveWithStartSet()
{
    student().index() == 0 ? goHome() : goToParentCorner();
}

void OnboardingScreen::leaveRegistration()
{
    // The other apps are shown in English only; in other languages registration ends at home.
    const bool english = services().translator.language() == Language::EN;
    services().navigator.open(english ? screenName::otherApps : screenName::home);
}

} // namespace oskelund
