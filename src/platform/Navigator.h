#pragma once

#include <QString>

namespace oskelund {

namespace screenName {
inline constexpr QStringView home = u"KIVO_Home";
inline constexpr QStringView puzzles = u"Puzzles";
inline constexpr QStringView parentTour = u"ParentTour";
} // namespace screenName

// How one screen leads to another without knowing it.
class Navigator {
public:
    virtual ~Navigator() = default;

    // Whether this build has the screen. Case does not matter in a screen's name.
    virtual bool has(QStringView name) const = 0;
    // Closes the current screen and opens the named one, as soon as the caller has returned.
    virtual void open(QStringView name) = 0;
    // Shows a translated text above any screen until the user dismisses it.
    virtual void notify(const QString& text) = 0;
};

} // namespace oskelund
