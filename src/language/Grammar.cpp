/*
 * Chooses the endings that tell the forms of a spoken word apart, by language, gender, number and
 * case. The public functions mostly take the gender from the tables of `Gender.h` and then branch
 * on the language. Romance languages and Arabic join number and gender, while German and Russian
 * go through the declension helpers at the top. An empty string means that no special form is
 * called for, and a case that a declension helper does not list usually falls back to the bare
 * gender suffix.
 */
#include "language/Grammar.h"

#include <algorithm>

namespace oskelund {
namespace {

// Italian gives "scivolo" the article "lo", and so the prepositions that carry it: "lo scivolo", "sullo
// scivolo".
constexpr int italianSlide = 8;

using enum Language;

// Also the length of the arrays in `nounFormBasedOnSpatialPrep`, which are indexed after
// `isPreposition` has passed, so both must change together.
constexpr int prepositionCount = 4;

bool isOneOf(Language language, std::initializer_list<Language> languages)
{
    return std::ranges::find(languages, language) != languages.end();
}

bool isPreposition(int preposition)
{
    return preposition >= 0 && preposition < prepositionCount;
}

QString byGender(Gender gender, const char* masculine, const char* feminine, const char* other)
{
    return gender == Gender::Masculine ? masculine : gender == Gender::Feminine ? feminine : other;
}

// All but masculine take the second ending; German `Carries` relies on this to give feminine and
// neuter the same "_e".
QString byGender(Gender gender, const char* masculine, const char* other)
{
    return byGender(gender, masculine, other, other);
}

QString numberAndGender(bool plural, Gender gender)
{
    return (plural ? "_p" : "_s") + genderSuffix(gender);
}

QString germanArticle(Gender gender, Case wordCase)
{
    // Plural is a gender here, for a noun such as the swings (11). Without this check `byGender`
    // would treat it as neuter and answer "_das" and "_dem" instead of "_die" and "_den".
    const bool plural = gender == Gender::Plural;
    switch (wordCase) {
    case Case::Nominative: return plural ? "_die" : byGender(gender, "_der", "_die", "_das");
    case Case::Dative:
    case Case::Rides: return plural ? "_den" : byGender(gender, "_dem", "_der", "_dem");
    case Case::Carries: return plural ? "_die" : byGender(gender, "_den", "_die", "_das");
    default: return genderSuffix(gender);
    }
}

QString germanAdjective(Gender gender, Case wordCase)
{
    switch (wordCase) {
    case Case::Nominative: return "_e";
    case Case::Named: return byGender(gender, "_er", "_e", "_es");
    case Case::Rides: return "_en";
    case Case::Carries: return byGender(gender, "_en", "_e");
    default: return genderSuffix(gender);
    }
}

QString russianAdjective(Gender gender, Case wordCase)
{
    switch (wordCase) {
    case Case::Nominative:
    case Case::Named: return byGender(gender, "_m", "_aya");
    case Case::Carries: return byGender(gender, "_ogo", "_uyu");
    case Case::Rides: return byGender(gender, "_om", "_oy");
    default: return genderSuffix(gender);
    }
}

QString germanNounModifier(Gender gender, Case wordCase, bool the)
{
    if (wordCase == Case::NoNoun)
        return {};
    // In other cases the adjective's ending is given even with `the`: a table, which is masculine,
    // has "_der" in the nominative but "_en" in `Carries`.
    const bool declinedArticle = the && (wordCase == Case::Nominative || wordCase == Case::Dative);
    return declinedArticle ? germanArticle(gender, wordCase) : germanAdjective(gender, wordCase);
}

QString russianAdjectiveAfterPreposition(Gender gender, int preposition, Case wordCase)
{
    if (!isPreposition(preposition))
        return {};
    const QString instrumental = byGender(gender, "_im", "_oy");
    switch (wordCase) {
    // Where to: "под", "на" and "за" take the accusative, "перед" always the instrumental.
    case Case::Accusative: return preposition != 2 ? byGender(gender, "_m", "_uyu") : instrumental;
    // Where a thing is: only preposition 0 has endings of its own. A table, masculine, takes "_om"
    // with 0 and "_im" with 1 to 3.
    case Case::Prepositional: return preposition == 0 ? byGender(gender, "_om", "_oy") : instrumental;
    default: return {};
    }
}

// German and Russian decline "one". Its clips tell the cases apart by repeating the gender suffix.
QString declinedOne(const QString& gender, Case wordCase)
{
    // For a masculine noun the three cases give "_m", "_m_m" and "_m_m_m".
    switch (wordCase) {
    case Case::GiveMe: return gender;
    case Case::TwoGroups: return gender.repeated(2);
    case Case::Nominative: return gender.repeated(3);
    default: return {};
    }
}

} // namespace

bool replacesMoveAnimalsWithImagine(Language language)
{
    return isOneOf(useLang(language), {DE, IT, FR, PT});
}

bool hasVerbAtEndOfSentence(Language language)
{
    return language == FA;
}

bool hasCases(Language language)
{
    // Callers test for German by name and treat the rest as Russian, so a language added here
    // would get Russian endings from `modifierFormBasedOnGender`.
    return isOneOf(language, {DE, RU});
}

bool hasArticleBeforeNoun(Language language)
{
    return !isOneOf(language, {RU, CN, FA, KR});
}

bool isRomance(Language language)
{
    return isOneOf(useLang(language), {ES, PT, FR, IT});
}

bool hasAnmeClips(Language language)
{
    return language == EN || isRomance(language);
}

bool hasFamdClips(Language language)
{
    return isOneOf(language, {EN, DE, RU});
}

QString modifierFormBasedOnGender(Language language, bool plural, int noun, Case wordCase, bool the,
                                  NounList list)
{
    // People and things share numbers but not genders: in German, 3 is neuter as a noun and
    // masculine as a person.
    const Gender gender = language == DE && list == NounList::Family ? genderFamilyInGerman(noun)
                                                                     : genderNoun(language, noun, plural);
    // Must precede the Romance branch, which would answer just "_s_m" or "_p_m" where the slide
    // needs "_s_m_LO" or "_p_m_GLI".
    if (language == IT && noun == italianSlide && the)
        return numberAndGender(plural, gender) + (plural ? "_GLI" : "_LO");
    if (isRomance(language) || language == AR)
        return numberAndGender(plural, gender);
    if (!hasCases(language))
        return {};
    if (plural)
        return "_p";
    if (language == DE)
        return germanNounModifier(gender, wordCase, the);
    return wordCase == Case::NoNoun ? "_m" : russianAdjective(gender, wordCase);
}

QString modifierAnimals(Language language, bool plural, int animal, Case wordCase, bool the)
{
    const Gender gender = genderAnimal(language, animal);
    if (isRomance(language) || language == AR)
        return numberAndGender(plural, gender);
    // The dative is left to `germanAdjective`, which does not list it and so gives the bare
    // gender: for the dog "_m", not the article's "_dem".
    if (language == DE)
        return the && wordCase != Case::Dative ? germanArticle(gender, wordCase)
                                               : germanAdjective(gender, wordCase);
    if (language == RU)
        return plural ? "_p" : russianAdjective(gender, wordCase);
    return {};
}

QString modifierFormBasedOnSpatialPrepAndGender(Language language, bool plural, int preposition, int noun,
                                                Case wordCase)
{
    if (language == RU)
        return russianAdjectiveAfterPreposition(genderNoun(language, noun), preposition, wordCase);
    // Where a thing is, without an article: "auf rotem Tisch".
    if (language == DE && wordCase == Case::Prepositional && !plural)
        return byGender(genderNoun(language, noun), "_em", "_er", "_em");
    // The rest does not depend on the preposition: a Spanish table gives "_s_f", and a German
    // plural "_p".
    return modifierFormBasedOnGender(language, plural, noun);
}

QString prepositionFormBasedOnSpatialPrepAndGender(Language language, bool plural, int noun)
{
    if (!isRomance(language))
        return {};
    const QString form = numberAndGender(plural, genderNoun(language, noun));
    // Only the singular is marked here, unlike in `modifierFormBasedOnGender`, where the plural
    // has "_GLI".
    return language == IT && noun == italianSlide && !plural ? form + "_LO" : form; // "sullo scivolo"
}

QString nounFormBasedOnSpatialPrep(Language language, int preposition, bool put)
{
    static constexpr std::array whereTo = {"_o", "_u", "_i", "_b"};
    static constexpr std::array where = {"_on", "_un", "_if", "_be"};
    if (language != RU || !isPreposition(preposition))
        return {};
    return (put ? whereTo : where)[std::size_t(preposition)];
}

QString putVerb(Language language, int noun)
{
    constexpr int ball = 2, book = 4;
    return hasCases(language) && noun != ball && noun != book ? "_stand" : "_put";
}

QString nounFormBasedOnNumber(Language language, int number, bool giveMe)
{
    // German has this form for any number unless `giveMe` is set. Russian has "_myachey" from 5 up
    // in either case, "_myachu" for 1 without `giveMe`, and nothing for 2 to 4.
    if (language == DE && !giveMe)
        return "_Ballen";
    if (language == RU && number >= 5)
        return "_myachey";
    if (language == RU && number == 1 && !giveMe)
        return "_myachu";
    return {};
}

QString numberGenderEndingBasedOnNoun(Language language, int number, int noun, Case wordCase)
{
    const QString gender = genderSuffix(genderNoun(language, noun));
    if (number == 1 && hasCases(language))
        return declinedOne(gender, wordCase);
    // A Spanish table gives "_f" for one and nothing for two; in Portuguese and Russian, two
    // agrees with the noun as well.
    if ((number == 1 && isRomance(language)) || (number == 2 && isOneOf(useLang(language), {PT, RU})))
        return gender;
    if (number == 2 && language == CN)
        return "counting";
    return {};
}

RussianCount russianCount(int number, Gender gender, bool animate, bool object)
{
    // The answer holds the numeral's ending, the adjective's and the noun's form. Two books,
    // feminine, give "_f", "_np" and "nopl_"; two dogs as an object give "_anim", "_p" and
    // "nouh_". From five up, neither gender nor life matters, so that check comes first.
    constexpr int firstOfMany = 5;
    const QString paucal = "nopl_", genitivePlural = "nouh_";
    if (number >= firstOfMany)
        return {{}, "_p", genitivePlural};
    // A living object takes the genitive, in the numeral too: "двух", "трёх", "четырёх".
    if (animate && object)
        return {"_anim", "_p", genitivePlural};
    // The adjectives of a feminine noun stand in the nominative plural, the others' in the genitive: "две
    // маленькие книги", "два маленьких мяча".
    return {number == 2 ? genderSuffix(gender) : QString(), gender == Gender::Feminine ? "_np" : "_p",
            paucal};
}

} // namespace oskelund
