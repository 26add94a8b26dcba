/*
 * Supplies a greeting screen with its letter and its exits: closing the letter records that it was
 * read and goes home, and the signpost buttons open other screens by name.
 */
#include "onboarding/WelcomeScreen.h"

#include "language/RichText.h"
#include "platform/Navigator.h"
#include "storage/Preferences.h"

namespace oskelund {
namespace {

const Key<bool> letterRead{"CongratulationsOnDownloadSceneShownOnce"};

} // namespace

WelcomeScreen::WelcomeScreen(Services& services, Kind kind)
    : OnboardingScreen(services, kind == Letter ? "LetterPage" : "SignpostPage")
{
}

QString WelcomeScreen::letter() const
{
    return richText("<b>" + translate("Dear Parents and Caretakers,") + "</b>\n\n" +
                    longText("WelcomeLetter"));
}

void WelcomeScreen::closeLetter()
{
    // The result of attempt() is ignored, so the way home does not depend on the mark having been
    // stored.
    attempt([this] { services().preferences.set(letterRead, true); });
    goHome();
}

bool WelcomeScreen::hasTour() const
{
    return services().navigator.has(screenName::parentTour);
}

void WelcomeScreen::openTour()
{
    services().navigator.open(screenName::parentTour);
}

void WelcomeScreen::openRegistration()
{
    services().navigator.open(screenName::registration);
}

} // namespace oskelund
