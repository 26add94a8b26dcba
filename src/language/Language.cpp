/*
 * Turns languages into codes and back, and lists the folders to search for a long text; the codes
 * follow the enum's order, since its value is their index.
 */
#include "language/Language.h"

namespace oskelund {

QString languageCode(Language language)
{
    static constexpr std::array<const char*, allLanguages.size()> codes = {
        "EN", "ES", "PT", "BR", "DE", "FR", "CA", "IT", "RU", "CN", "AR", "FA", "KR"};
    return codes[std::size_t(language)];
}

Language languageFromCode(QStringView code)
{
    for (const Language language : allLanguages) {
        if (languageCode(language) == code)
            return language;
    }
    return Language::EN;
}

QStringList textFolders(Language language)
{
    QStringList folders;
    if (hasRegionalTexts(language))
        folders << "Texts/" + languageCode(language) + '/';
    // English is left to the last line, so that it is listed once: Brazil gets BR, PT, EN, Arabic
    // just EN.
    if (textLanguage(language) != Language::EN)
        folders << "Texts/" + languageCode(textLanguage(language)) + '/';
    return folders << QStringLiteral("Texts/EN/");
}

} // namespace oskelund
