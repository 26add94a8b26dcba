/*
 * Compares the clip names spoken for single phrases with tables of expected sequences across
 * languages. No puzzle is dealt: the phrase is given as numbers, the speech functions are called
 * directly, and the clips are joined with spaces. The first test covers naming and requesting
 * objects, the second putting an object somewhere in relation to a piece of furniture. Each row
 * guards a point of word order, agreement or choice of clip, so a changed rule should show up in
 * the rows of its language.
 */
#include "games/phrases/NounPhraseLevels.h"
#include "games/phrases/NounPhraseSpeech.h"
#include "games/phrases/PrepositionSpeech.h"
#include "testing/Printing.h"

#include <gtest/gtest.h>

namespace oskelund::phrases {
namespace {

using enum Language;
using enum Structure;

TEST(NounPhraseSpeech, OrdersAndInflectsTheWordsOfALevel)
{
    struct Case {
        // Used only to look up the structure, which decides what is said: level 155 speaks count,
        // size and colour, level 117 just the count.
        int level;
        Language language;
        // Noun, size, colour and count in that order: {8, Large, 3, 2} becomes noun 8, size_2,
        // colr_3 and numb_2.
        Features answer;
        // Where there is a request, its clip number is the remainder of this by four: 5 gives 1, 6
        // gives 2, 7 gives 3 and 8 gives 0.
        int puzzleNumber;
        QString clips;
    };
    // clang-format off
    const Case cases[] = {
        {155, IT, {8, Large, 3, 2},  6, "inpl_2 numb_2 nopl_8 colr_3_p_m size_2_p_m"},
        // "две большие синие горки", but "три больших синих мяча".
        {155, RU, {8, Large, 3, 2},  6, "inpl_2 numb_2_f size_2_np colr_3_np nopl_8"},
        {155, RU, {2, Large, 3, 3},  6, "inpl_2 numb_3 size_2_p colr_3_p nopl_2"},
        // "дайте мне трёх больших синих собак", but named: "три собаки".
        {155, RU, {0, Large, 3, 3},  6, "inpl_2 numb_3_anim size_2_p colr_3_p nouh_0"},
        {96,  RU, {0, Medium, 0, 3}, 0, "numb_3 nopl_0"},
        {110, EN, {1, Large, 3, 1},  5, "intr_1 size_2 colr_3 noun_1"},
        {110, ES, {1, Large, 3, 1},  5, "inpl_1 the_s_f noun_1 size_2_s_f _and colr_3_s_f"},
        {110, CA, {1, Large, 3, 1},  5, "inpl_1 the_s_f size_2_s_f noun_1 colr_3_s_f"},
        {117, EN, {4, Medium, 0, 3}, 8, "inpl_0 numb_3 nopl_4"},
        {117, KR, {3, Medium, 0, 2}, 6, "noun_3 numn_2 counting_unit_car post_object_du inpl_2"},
        {117, KR, {1, Medium, 0, 2}, 6, "noun_1 numn_2 counting_unit_thing post_object_du inpl_2"},
        {117, CN, {1, Medium, 0, 2}, 7, "inpl_3 numb_2counting clas_1 nopl_1"},
        {119, AR, {4, Medium, 1, 3}, 0, "noun_4_numb_3 the colr_1_p_f"},
        {57,  RU, {1, Small, 0, 1},  0, "size_1_aya noim_1"},
        {105, RU, {1, Small, 0, 1},  0, "inpl_0 size_1_f noun_1"},
        {1,   DE, {0, Medium, 0, 1}, 0, "inpl_0 the_m noun_0"},
    };
    // clang-format on
    for (const auto& [level, language, answer, puzzleNumber, clips] : cases)
        EXPECT_EQ(
            nounPhraseSpeech(nounPhraseLevel(level).structure, answer, language, puzzleNumber).join(' '),
            clips);
}

TEST(PrepositionSpeech, OrdersAndInflectsTheWords)
{
    struct Case {
        // Decides which of the colours are heard: BothColours speaks colr_3 and colr_2,
        // ColourOfPlace only colr_2, PrepColour only colr_3 and NoModifiers neither.
        Structure structure;
        Language language;
        int preposition;
        // A wish that not every language follows: the English and Persian rows put the place first
        // with a pause after it, while the Italian row keeps the object in front.
        bool placeFirst;
        QString clips;
    };
    // clang-format off
    const Case cases[] = {
        {NoModifiers,   EN, On,      false, "_put_the noun_1 prep_0 the noun_5"},
        {NoModifiers,   EN, On,      true,  "prep_0 the noun_5 _pause05 _put_the noun_1"},
        {NoModifiers,   RU, Under,   false, "_stand noun_1 prep_1 noun_5_u"},
        {NoModifiers,   IT, On,      true,  "_put the_s_f noun_1 prep_0_s_m noun_5"},
        {PrepColour,    CN, On,      true,  "_put colr_3 noun_1 dao__ noun_5 prep_0"},
        {NoModifiers,   KR, On,      true,  "noun_1 post_object_yi noun_5 prep_0 _put_polite"},
        {BothColours,   ES, On,      false, "_put the_s_f noun_1 colr_3_s_f prep_0_s_f noun_5 colr_2_s_f"},
        {BothColours,   RU, InFront, false, "_stand colr_3_f noun_1 prep_2 colr_2_im noun_5_i"},
        {BothColours,   FA, On,      true,  "prep_0 nosp_5 colr_2 _pause05 nosp_1 colr_3 _put"},
        {ColourOfPlace, DE, Behind,  false, "_stand the_f noun_1 prep_3 the_m colr_2_m noun_5"},
        // A Romance preposition includes the article.
        {ColourOfPlace, FR, On,      false, "_put the_s_f noun_1 prep_0_s_f noun_5 colr_2_s_f"},
        {ColourOfPlace, IT, On,      false, "_put the_s_f noun_1 prep_0_s_m noun_5 colr_2_s_m"},
    };
    // clang-format on
    for (const auto& [structure, language, preposition, placeFirst, clips] : cases) {
        // The same phrase serves every row, so differences come from structure, language,
        // preposition and order alone. Its size is given but appears in no expected sequence.
        const Phrase bigBlueCupAtGreenTable{language, Mood::Putting, {1, Large, 3}, preposition, Table, 2};
        EXPECT_EQ(prepositionSpeech(structure, bigBlueCupAtGreenTable, placeFirst).join(' '), clips);
    }
    // "dietro lo scivolo", not "dietro il".
    const Phrase ballBehindSlide{IT, Mood::Putting, {2, Medium, 0}, Behind, Slide, 0};
    // Stands apart from the table because it needs another place: the table's noun 5 takes the
    // plain ending _s_m in Italian, while noun 8 adds _LO.
    EXPECT_EQ(prepositionSpeech(NoModifiers, ballBehindSlide, false).join(' '),
              "_put the_s_f noun_2 prep_3_s_m_LO noun_8");
}

} // namespace
} // namespace oskelund::phrases
