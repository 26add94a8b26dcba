#include "games/vocabulary/WordForms.h"

#include "language/Grammar.h"
#include "language/Korean.h"

#include <algorithm>
#include <array>

namespace oskelund::vocabulary {
namespace {

using enum Language;
using enum Topic;

QString article(Word word, Language language, Case wordCase = Case::Find)
{
    const NounList list = word.topic == Family ? NounList::Family : NounList::Nouns;
    return "the" + modifierFormBasedOnGender(language, false, word.number(), wordCase, true, list);
}

// A ball, or something of the home.
QStringList noun(Word word, Language language)
{
    constexpr int firstWithOwnArticle = 10;
    const QString name = clipOf("noun_", word);
    if (language != EN && language != DE && !isRomance(language))
        return {name};
    return {word.number() < firstWithOwnArticle ? article(word, language) : "empty", name};
}

constexpr Word runner{Vehicles, 11}, baby{Vehicles, 15};

QString colour(Word word, Language language)
{
    return clipOf("colr_", word) + modifierFormBasedOnGender(language, false, noNoun, Case::NoNoun);
}

const char* animalPlacePrefix(Language language)
{
    switch (language) {
    case DE: return "anzu_";
    case RU: return "anid_";
    default: return hasAnmeClips(language) ? "anme_" : "anim_";
    }
}

// German merges "zu" with the article, and one goes into a room, not up to it.
QString germanToThe(Word place)
{
    constexpr int kitchen = 13, bathroom = 14;
    if (place.topic == Home && place.number() == kitchen)
        return "_to_in_die";
    if (place.topic == Home && place.number() == bathroom)
        return "_to_ins";
    const Gender gender =
        place.topic == Family ? genderFamilyInGerman(place.number()) : genderNoun(DE, place.number());
    switch (gender) {
    case Gender::Feminine: return "_to_zur";
    case Gender::Plural: return "_to_zu_den";
    default: return "_to_zum";
    }
}

WordList grammarListOf(Topic topic)
{
    switch (topic) {
    case Animals: return WordList::Animals;
    case Family: return WordList::Family;
    case Vehicles: return WordList::Vehicles;
    case Food: return WordList::Food;
    default: return WordList::Nouns;
    }
}

} // namespace

QString clipOf(const char* prefix, Word word)
{
    return prefix + QString::number(word.number());
}

QStringList saidAlone(Word word, Language language)
{
    switch (word.topic) {
    case Animals: return {clipOf(hasArticleBeforeNoun(language) ? "anml_" : "anim_", word)};
    case Colours: return {colour(word, language)};
    case Family: return {clipOf(language == EN ? "fnot_" : "fami_", word)};
    case Vehicles: return {clipOf(language == EN || hasCases(language) ? "vehl_" : "vehi_", word)};
    case Food: return {clipOf("food_", word)};
    default:
        // Russian "noun_" is the accusative of a sentence's object; a thing is named in the nominative.
        if (language == RU)
            return {clipOf("noim_", word)};
        // German names every place with its article, in the nominative.
        if (language == DE)
            return {article(word, language, Case::Nominative), clipOf("noun_", word)};
        return noun(word, language);
    }
}

QStringList saidAsThing(Word word, Language language)
{
    switch (word.topic) {
    case Animals: return {clipOf(hasCases(language) ? "aniv_" : "anim_", word)};
    case Family:
        if (language == DE)
            return {article(word, language), clipOf("famv_", word)};
        // The Spanish "a" before a person: "lleve al niño".
        return {clipOf(language == RU || language == ES ? "famv_" : "fami_", word)};
    case Vehicles:
        if (language == EN)
            return {"the", clipOf("vehl_", word)};
        // The runner and the baby are people, whom Spanish moves with "a": "lleve al corredor".
        if (language == ES && (word == runner || word == baby))
            return {clipOf("vehv_", word)};
        return {clipOf("vehi_", word)};
    case Food:
        if (language == EN)
            return {"the", clipOf("food_", word)};
        return {clipOf(hasCases(language) ? "fodv_" : "food_", word)};
    default: return noun(word, language);
    }
}

QStringList saidAsPlace(Word word, Language language)
{
    switch (word.topic) {
    case Animals: return {clipOf(animalPlacePrefix(language), word)};
    case Colours: return {colour(word, language)};
    case Family: return {clipOf(hasFamdClips(language) ? "famd_" : "fami_", word)};
    default:
        // In German the article has merged with "to" (and the animal's clip has both).
        if (hasCases(language))
            return {clipOf(language == RU ? "node_" : "noun_", word)};
        return noun(word, language);
    }
}

QStringList toward(Word place, Language language)
{
    const bool isPerson = place.topic == Animals || place.topic == Family;
    if (language == DE && place.topic == Animals)
        return {};
    if (language == DE && (place.topic == Home || place.topic == Family))
        return {germanToThe(place)};
    if (place.topic == Home && language == RU)
        return {};
    constexpr Word lion{Animals, 9};
    if (place == lion && language == RU)
        return {"_to_ko"}; // "ко льву"
    // Korean and Persian go "to" someone, not "toward" them; Korean honours a grandparent with "께".
    if (language == KR && isElder(place))
        return {"_to_elder"};
    if (language == KR)
        return {isPerson ? "_to_person" : postpositionForDirection(KR, place.number())};
    if (language == FA)
        return {isPerson ? "_to_person" : "_to_place"};
    return {"_to"};
}

QStringList destination(Word place, Language language)
{
    switch (place.topic) {
    // "dal leone", as after the passive
    case Animals: return {clipOf(language == IT ? "anby_" : "anto_", place)};
    case Family: return {clipOf("famd_", place)};
    default: return {clipOf("node_", place)};
    }
}

bool isElder(Word person)
{
    return person.topic == Family && (person.entry == 4 || person.entry == 5); // grandmother, grandfather
}

bool isGrownUp(Word person)
{
    constexpr std::array children = {0, 1, 6, 9, 10}; // boy, girl, baby, brother, sister
    return person.topic == Family && std::ranges::count(children, person.entry) == 0;
}

QString koreanObjectParticle(Word thing)
{
    return postpositionForObject(KR, grammarListOf(thing.topic), thing.number());
}

} // namespace oskelund::vocabulary
