/*
 * Registers the evaluation's screens and gives them their common base: finding and reading the
 * wording file, and the way out to the parents' area or home. What the deployment's settings say
 * decides which screens are registered and which file is read.
 */
#include "evaluation/Evaluation.h"

#include "evaluation/ChecklistScreen.h"
#include "evaluation/OriginScreen.h"
#include "platform/Deployment.h"
#include "platform/Handover.h"
#include "platform/Screens.h"
#include "support/Error.h"
#include "support/Log.h"

#include <QDir>
#include <QFileInfo>

namespace oskelund {
namespace {

constexpr char offeredSetting[] = "evaluation/offered";
constexpr char wordingSetting[] = "evaluation/wording";
constexpr char defaultWording[] = "evaluation-wording.txt";

// Only the file's existence is tested here; whether it is complete or damaged shows in
// readWording(). The setting ignores case and outer blanks, so " Yes " counts, while "on" does
// not.
bool isOffered(const Services& services)
{
    const QString offered = services.deployment.value(offeredSetting).trimmed().toLower();
    return (offered == "yes" || offered == "true" || offered == "1") &&
           QFileInfo::exists(instrumentFile(services));
}

// The factory keeps a reference, so `services` must outlive it. Each call builds a new screen.
template <typename ScreenType>
Screens::Factory make(Services& services)
{
    return [&services] { return std::make_unique<ScreenType>(services); };
}

} // namespace

void addEvaluationScreens(Screens& screens, Services& services)
{
    screens.add(screenName::checklist, make<ChecklistScreen>(services));
    if (!isOffered(services))
        return;
    screens.add(screenName::evaluationLanguage, make<OriginScreen>(services));
    screens.add(screenName::informedConsent, make<ConsentScreen>(services));
}

QString instrumentFile(const Services& services)
{
    const QString file = services.deployment.value(wordingSetting).trimmed();
    // absoluteFilePath() leaves an absolute path as it is and places a relative one under dataDir.
    return QDir(services.dataDir).absoluteFilePath(file.isEmpty() ? QString(defaultWording) : file);
}

EvaluationScreen::EvaluationScreen(Services& services, const QString& page)
    : Screen(services, "Evaluation/" + page)
{
}

bool EvaluationScreen::hasParentCorner() const
{
    return !services().handover.evaluationRequired && services().navigator.has(screenName::parentCorner);
}

void EvaluationScreen::openParentCorner()
{
    services().navigator.open(hasParentCorner() ? screenName::parentCorner : screenName::home);
}

// An incomplete wording and a thrown Error both end below with a notice and the home screen, so a
// caller that gets nothing just returns.
std::optional<Wording> EvaluationScreen::readWording()
{
    try {
        Wording wording = Wording::read(services().packageDir, instrumentFile(services()));
        if (wording.isComplete())
            return wording;
        services().navigator.notify(
            translate("The evaluation cannot be started, because the wording of its questionnaire is not "
                      "installed. It belongs in this file:") +
            "\n\n" + wording.missing());
    } catch (const Error& error) {
        qCInfo(logApp) << error.what();
        services().navigator.notify(
            translate(
                "The evaluation cannot be started, because the wording of its questionnaire is damaged.") +
            "\n\n" + error.message());
    }
    services().navigator.open(screenName::home);
    return std::nullopt;
}

} // namespace oskelund
