/*
 * Registers a factory under a name for each onboarding screen. No screen is built here: a factory
 * makes a new one whenever it is called, from the services and from arguments fixed at compile
 * time.
 */
#include "onboarding/Onboarding.h"

#include "onboarding/AgeScreen.h"
#include "onboarding/ContactScreen.h"
#include "onboarding/DifficultyScreen.h"
#include "onboarding/GeneticsScreen.h"
#include "onboarding/LanguageScreen.h"
#include "onboarding/OtherAppsScreen.h"
#include "onboarding/PermissionScreen.h"
#include "onboarding/ProfilesScreen.h"
#include "onboarding/QuestionScreens.h"
#include "onboarding/WelcomeScreen.h"
#include "platform/Screens.h"

namespace oskelund {
namespace {

// The extra arguments are template parameters, so the lambda has only the services to capture.
// make<DifficultyScreen, Scale::Recovery>(services) gives a factory that calls
// DifficultyScreen(services, Scale::Recovery).
template <typename ScreenType, auto... arguments>
Screens::Factory make(Services& services)
{
    // Captured by reference, so the services must outlive the factories.
    return [&services] { return std::make_unique<ScreenType>(services, arguments...); };
}

} // namespace

void addOnboardingScreens(Screens& screens, Services& services)
{
    using Scale = DifficultyScreen::Scale;
    screens.add(screenName::appLanguage, make<LanguageScreen>(services));
    // One class stands under two names. This one asks by the recovery scale, RegistrationSceneMath
    // by the arithmetic one.
    screens.add(screenName::startingDifficulty, make<DifficultyScreen, Scale::Recovery>(services));
    screens.add(screenName::profiles, make<ProfilesScreen>(services));
    screens.add(screenName::registration, make<ContactScreen>(services));
    screens.add(screenName::improvement, make<ImprovementScreen>(services));
    screens.add(screenName::diagnosis, make<DiagnosisScreen>(services));
    screens.add(screenName::otherApps, make<OtherAppsScreen>(services));

    // Nothing leads to these; they are opened from the command line.
    screens.add(u"RegistrationSceneMath", make<DifficultyScreen, Scale::Arithmetic>(services));
    screens.add(u"Registration_Age", make<AgeScreen>(services));
    // This screen and the next differ only in the template argument that their constructor
    // receives.
    screens.add(u"CongratulationsOnDownloadScene", make<WelcomeScreen, WelcomeScreen::Letter>(services));
    screens.add(u"FirstScreen", make<WelcomeScreen, WelcomeScreen::Signpost>(services));
    screens.add(u"GeneticResults", make<GeneticsScreen>(services));
    screens.add(u"Permissions", make<PermissionScreen>(services));
}

} // namespace oskelund
