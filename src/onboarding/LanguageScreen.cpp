/*
 * Lists the languages of one table and switches the app to the one chosen. The table serves both
 * offers(), which judges a code, and languages(), which builds the entries to show. choose()
 * stores the code, replaces the shared translator and leaves for the parents' area or home, as a
 * flag in the handover says.
 */
#include "onboarding/LanguageScreen.h"

#include "language/Translator.h"
#include "platform/Handover.h"
#include "progress/FirstStart.h"

#include <algorithm>

namespace oskelund {
namespace {

// languages() lists all three kinds. Developers become available only if services().developer is
// set, and Planned ones not at all.
enum Availability { Everybody, Developers, Planned };

// The table fills these fields by position and languages() unpacks them by position, so their
// order must match in all three places.
struct Offer {
    const char* code;
    const char* name;
    const char* region = "";
    Availability availability = Everybody;
};

// clang-format off
constexpr Offer allOffers[] = {
    {"EN", "English"},
    {"ES", "Español"},
    {"PT", "Português", "Portugal"},
    {"BR", "Português", "Brasil"},
    {"DE", "Deutsch"},
    {"FR", "Français", "France"},
    {"CA", "Français", "Canada"},
    {"IT", "Italiano"},
    {"RU", "Русский"},
    {"CN", "中文"},
    {"AR", "العربية"},
    {"FA", "فارسی"},
    {"KR", "한국어"},
    {"JP", "日本語", "", Developers},
    {"NL", "Nederlands", "", Planned},
    {"ID", "Indonesia", "", Planned},
    {"HI", "हिन्दी", "", Planned},
    {"PL", "Polski", "", Planned},
    {"IW", "עברית", "", Planned},
    {"SE", "Svenska", "", Planned},
};
// clang-format on

} // namespace

bool LanguageScreen::offers(QStringView code)
{
    return std::ranges::any_of(allOffers, [&](const Offer& offer) {
        // No services are at hand in a static method, so "JP" passes here for everybody, while
        // "NL" does not.
        return offer.availability != Planned && code == QLatin1StringView(offer.code);
    });
}

QVariantList LanguageScreen::languages() const
{
    const Preferences& preferences = services().preferences;
    // Until a language has been chosen this stays empty and matches no entry, whatever appLanguage
    // holds.
    const QString current =
        preferences.has(keys::languageChosen) ? preferences.get(keys::appLanguage) : QString();
    QVariantList languages;
    for (const auto& [code, name, region, availability] : allOffers) {
        const bool available =
            availability == Everybody || (availability == Developers && services().developer);
        languages << QVariantMap{{"code", code},
                                 {"name", name},
                                 {"region", region},
                                 {"available", available},
                                 {"current", current == code}};
    }
    return languages;
}

bool LanguageScreen::canGoBack() const
{
    return services().preferences.has(keys::languageChosen);
}

void LanguageScreen::choose(const QString& code)
{
    attempt([&] {
        FirstStart(services().preferences).chooseLanguage(code);
        // Replaced before leave(), so that the next screen opens in the new language.
        services().translator = Translator(languageFromCode(code));
        leave();
    });
}

void LanguageScreen::leave()
{
    // Reads the flag and clears it in one step, so that a later visit from elsewhere does not end
    // in the parents' area.
    std::exchange(services().handover.languageFromParentCorner, false) ? goToParentCorner() : goHome();
}

} // namespace oskelund
