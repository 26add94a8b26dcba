#pragma once

#include <QString>

namespace oskelund {

namespace screenName {
inline constexpr QStringView home = u"KIVO_Home";
inline constexpr QStringView puzzles = u"Puzzles";
inline constexpr QStringView parentCorner = u"ParentCorner";
inline constexpr QStringView parentTour = u"ParentTour";
inline constexpr QStringView appLanguage = u"SelectAppLanguage";
inline constexpr QStringView startingDifficulty = u"RegistrationSceneRivedoz";
inline constexpr QStringView profiles = u"MultipleUsersSelect";
inline constexpr QStringView registration = u"RegistrationScene";
inline constexpr QStringView improvement = u"Registration_Improvement";
inline constexpr QStringView diagnosis = u"Registration_Diagnosis";
inline constexpr QStringView otherApps = u"AllVeldracorinApps";
inline constexpr QStringView evaluationLanguage = u"SelectEvaluationLanguage";
inline constexpr QStringView informedConsent = u"InformedConsent";
inline constexpr QStringView checklist = u"CheckList";
inline constexpr QStringView startPlayTime = u"Transition_Start-Playtime";
inline constexpr QStringView selectPlayTime = u"SelectPlayTime";
inline constexpr QStringView restoreFromEmail = u"RestoreDataFromEmail";
inline constexpr QStringView endPlayTime = u"Transition_End-Playtime";
} // namespace screenName

// How one screen leads to another without knowing it.
class Navigator {
public:
    virtual ~Navigator() = default;

    // Whether this build has the screen. Case does not matter in a screen's name.
    virtual bool has(QStringView name) const = 0;
    // Whether the window can show the screen: this build has it, and one drawn in 3D only where the window
    // draws in 3D.
    virtual bool canShow(QStringView name) const = 0;
    // Closes the current screen and opens the named one, as soon as the caller has returned.
    virtual void open(QStringView name) = 0;
    // Shows a translated text above any screen until the user dismisses it.
    virtual void notify(const QString& text) = 0;
};

} // namespace oskelund
