#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace oskelund {

// The spoken languages. BR is Brazilian Portuguese and CA Canadian French.
enum class Language { EN, ES, PT, BR, DE, FR, CA, IT, RU, CN, AR, FA, KR };

inline constexpr std::array allLanguages = {
    Language::EN, Language::ES, Language::PT, Language::BR, Language::DE, Language::FR, Language::CA,
    Language::IT, Language::RU, Language::CN, Language::AR, Language::FA, Language::KR,
};

QString languageCode(Language language);
// A code that we do not speak gives English, for texts, sentences and voices alike.
Language languageFromCode(QStringView code);

// The language whose texts, word cards and grammar serve `language`.
constexpr Language useLang(Language language)
{
    switch (language) {
    case Language::BR: return Language::PT;
    case Language::CA: return Language::FR;
    default: return language;
    }
}

// Arabic and Persian are only spoken: their screens show English.
constexpr bool hasAllTextTranslated(Language language)
{
    return language != Language::AR && language != Language::FA;
}

constexpr bool hasBookTranslated(Language language)
{
    return hasAllTextTranslated(language) && language != Language::CN && language != Language::KR;
}

// The language that the screens are written in.
constexpr Language textLanguage(Language language)
{
    return hasAllTextTranslated(language) ? useLang(language) : Language::EN;
}

// Brazil and Canada read the Portuguese and French screens, but with a file of their own for the texts that
// they word otherwise.
constexpr bool hasRegionalTexts(Language language)
{
    return textLanguage(language) != language && textLanguage(language) != Language::EN;
}

// Where to look for a long text, relative to the package and each with a closing slash, in order: Brazil's
// and Canada's own folder, which holds only what they word otherwise, then the text language's, then
// English.
QStringList textFolders(Language language);

} // namespace oskelund
