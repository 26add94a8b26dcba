/*
 * Checks the suffixes and clip names that the grammar functions choose for a language, a word and
 * its role in the sentence. Each test hands expectForms a table of calls beside the exact strings
 * they must return, and the calls run while the table is built. An empty string is a result like
 * the others: it means that nothing is added. The words are passed as indices, so a row depends on
 * the order of the word list that its function reads.
 */
#include "language/Grammar.h"
#include "language/Korean.h"
#include "testing/Printing.h"

#include <gtest/gtest.h>

#include <source_location>

namespace oskelund {
namespace {

using enum Language;

// One row of a table: what the call returned and what it should have returned.
struct Form {
    QString chosen;
    QString expected;
    // Evaluated where the row is written, as rows leave this member out, so a failure names the
    // row's own line and not the loop in expectForms.
    std::source_location where = std::source_location::current();
};

// EXPECT_EQ does not stop the loop, so one run reports each wrong row of a table.
void expectForms(std::initializer_list<Form> forms)
{
    for (const Form& form : forms)
        EXPECT_EQ(form.chosen, form.expected) << "the case on line " << form.where.line();
}

// Indices into the list of nouns. The gaps matter: slide is 8 and swings 11 because the entries
// between them are not used here.
constexpr int dog = 0, cup = 1, ball = 2, car = 3, slide = 8, swings = 11;
// Indices into the list of animals, which counts on its own: 1 is the cat here and the cup among
// the nouns. The tests use dog, 0, for both lists.
constexpr int cat = 1, cow = 4, horse = 5;

TEST(Grammar, AModifierAgreesWithItsNoun)
{
    // The second argument asks for the plural, as _s_m and _p_f show for the Arabic dog, whose
    // gender changes with the number. The flag after the case selects another set of forms: the
    // German cup in the dative gives _der with it and _f without, and the Italian slide gains _LO
    // or _GLI. The last two rows read the family list, where 1 and 17 are other words than among
    // the nouns.
    expectForms({
        {modifierFormBasedOnGender(EN, true, cup), ""},
        {modifierFormBasedOnGender(KR, true, cup), ""},
        {modifierFormBasedOnGender(BR, false, car), "_s_m"},
        {modifierFormBasedOnGender(CA, true, car), "_p_f"},
        // "la glissoire", "le toboggan"
        {modifierFormBasedOnGender(CA, false, slide, Case::Find, true), "_s_f"},
        {modifierFormBasedOnGender(FR, false, slide, Case::Find, true), "_s_m"},
        {modifierFormBasedOnGender(ES, false, noNoun), "_s_m"},
        {modifierFormBasedOnGender(ES, false, swings), "_s"},
        {modifierFormBasedOnGender(IT, false, slide, Case::Find, true), "_s_m_LO"},
        {modifierFormBasedOnGender(IT, true, slide, Case::Find, true), "_p_m_GLI"},
        {modifierFormBasedOnGender(IT, true, slide), "_p_m"},
        {modifierFormBasedOnGender(AR, false, dog), "_s_m"},
        {modifierFormBasedOnGender(AR, true, dog), "_p_f"},
        {modifierFormBasedOnGender(RU, false, dog, Case::Carries), "_uyu"},
        {modifierFormBasedOnGender(RU, false, ball, Case::Rides), "_om"},
        {modifierFormBasedOnGender(RU, false, cup, Case::Nominative), "_aya"},
        {modifierFormBasedOnGender(RU, false, cup, Case::NoNoun), "_m"},
        {modifierFormBasedOnGender(RU, true, cup, Case::Rides), "_p"},
        {modifierFormBasedOnGender(DE, false, car), "_n"},
        {modifierFormBasedOnGender(DE, false, swings, Case::Nominative, true), "_die"},
        {modifierFormBasedOnGender(DE, false, dog, Case::Nominative), "_e"},
        {modifierFormBasedOnGender(DE, false, cup, Case::Dative, true), "_der"},
        {modifierFormBasedOnGender(DE, false, cup, Case::Dative), "_f"},
        {modifierFormBasedOnGender(DE, false, dog, Case::Carries, true), "_en"},
        {modifierFormBasedOnGender(DE, false, dog, Case::NoNoun), ""},
        {modifierFormBasedOnGender(DE, false, 1, Case::Find, true, NounList::Family), "_n"},
        {modifierFormBasedOnGender(DE, false, 17, Case::Find, true, NounList::Family), "_m"},
    });
}

TEST(Grammar, AModifierAgreesWithItsAnimal)
{
    // The German forms with the flag are whole articles here: the carried dog gives _den, where
    // the noun function above gives _en for the same index, case and flag. The two functions are
    // therefore not interchangeable.
    expectForms({
        {modifierAnimals(EN, false, cow), ""},
        {modifierAnimals(PT, false, cow), "_s_f"},
        {modifierAnimals(AR, true, cat), "_p_f"},
        {modifierAnimals(DE, true, horse), "_n"},
        {modifierAnimals(DE, false, noNoun), ""},
        {modifierAnimals(DE, false, dog, Case::Carries, true), "_den"},
        {modifierAnimals(DE, false, cat, Case::Rides, true), "_der"},
        {modifierAnimals(DE, false, horse, Case::Nominative, true), "_das"},
        {modifierAnimals(DE, false, horse, Case::Carries), "_e"},
        {modifierAnimals(RU, false, cat, Case::Carries), "_ogo"},
        {modifierAnimals(RU, false, horse, Case::Rides), "_oy"},
    });
}

TEST(Grammar, APrepositionGovernsTheWordsAfterIt)
{
    // The number before the noun picks the preposition, and in Russian it can outweigh the case
    // that is passed: the dog in the accusative gives _uyu with preposition 1, _oy with 2 and
    // nothing with 4. The noun's own ending follows the preposition too, _i for 2 and again
    // nothing for 4.
    expectForms({
        {modifierFormBasedOnSpatialPrepAndGender(IT, true, 0, slide, Case::Find), "_p_m"},
        {modifierFormBasedOnSpatialPrepAndGender(DE, false, 0, car, Case::Dative), "_n"},
        {modifierFormBasedOnSpatialPrepAndGender(RU, true, 1, ball, Case::Prepositional), "_im"},
        {modifierFormBasedOnSpatialPrepAndGender(RU, false, 0, ball, Case::Prepositional), "_om"},
        {modifierFormBasedOnSpatialPrepAndGender(RU, false, 1, dog, Case::Accusative), "_uyu"},
        {modifierFormBasedOnSpatialPrepAndGender(RU, false, 2, dog, Case::Accusative), "_oy"},
        {modifierFormBasedOnSpatialPrepAndGender(RU, false, 4, dog, Case::Accusative), ""},
        {prepositionFormBasedOnSpatialPrepAndGender(CA, false, cup), "_s_f"},
        {prepositionFormBasedOnSpatialPrepAndGender(AR, false, cup), ""},
        {nounFormBasedOnSpatialPrep(RU, 2), "_i"},
        {nounFormBasedOnSpatialPrep(RU, 3, false), "_be"},
        {nounFormBasedOnSpatialPrep(RU, 4), ""},
        {nounFormBasedOnSpatialPrep(DE, 0), ""},
    });
}

TEST(Grammar, NumeralsAndWhatTheyCountAgree)
{
    // The numeral itself can change: two is _f before the Brazilian cup but bare before the
    // Spanish one, while one before the Spanish dog is _m. The Russian cup takes _f_f after 1 and
    // _f after 2. The Chinese result has no leading underscore, so the strings must be compared
    // whole.
    expectForms({
        {nounFormBasedOnNumber(DE, 3, false), "_Ballen"},
        {nounFormBasedOnNumber(DE, 3, true), ""},
        {nounFormBasedOnNumber(RU, 1, false), "_myachu"},
        {nounFormBasedOnNumber(RU, 4, false), ""},
        {nounFormBasedOnNumber(RU, 5, true), "_myachey"},
        {numberGenderEndingBasedOnNoun(DE, 1, dog, Case::Nominative), "_m_m_m"},
        {numberGenderEndingBasedOnNoun(RU, 1, cup, Case::TwoGroups), "_f_f"},
        {numberGenderEndingBasedOnNoun(RU, 2, cup, Case::TwoGroups), "_f"},
        {numberGenderEndingBasedOnNoun(BR, 2, cup, Case::GiveMe), "_f"},
        {numberGenderEndingBasedOnNoun(ES, 1, dog, Case::Nominative), "_m"},
        {numberGenderEndingBasedOnNoun(ES, 2, cup, Case::GiveMe), ""},
        {numberGenderEndingBasedOnNoun(AR, 1, cup, Case::GiveMe), ""},
        {numberGenderEndingBasedOnNoun(CN, 2, cup, Case::GiveMe), "counting"},
    });
}

TEST(Korean, AParticleFollowsTheEndingOfItsWord)
{
    // The list matters as much as the index, and neighbours can differ: digit 9 takes
    // post_object_du and 10 takes post_object_yi, while 17 and 18 of the family give a particle
    // and none. Languages other than Korean have no such particles, hence the empty English row.
    // The car has a counting unit of its own, and the ball shares the general one.
    expectForms({
        {postpositionForSubject(KR, WordList::Animals, horse), "post_subject_in"},
        {postpositionForSubject(KR, WordList::Animals, 35), "post_subject_ee"},
        {postpositionForSubject(KR, WordList::Nouns, dog), "post_subject_ka"},
        {postpositionForObject(KR, WordList::Digits, 9), "post_object_du"},
        {postpositionForObject(KR, WordList::Digits, 10), "post_object_yi"},
        {postpositionForObject(KR, WordList::Digits, 0), ""},
        {postpositionForObject(KR, WordList::Family, 17), "post_object_du"},
        {postpositionForObject(KR, WordList::Family, 18), ""},
        {postpositionForObject(EN, WordList::Animals, dog), ""},
        {andBetweenTwoAnimals(KR, horse), "_and_between_nouns_qua"},
        {andBetweenTwoAnimals(KR, 35), ""},
        {countingUnit(KR, car), "counting_unit_car"},
        {countingUnit(KR, ball), "counting_unit_thing"},
    });
}

} // namespace
} // namespace oskelund
