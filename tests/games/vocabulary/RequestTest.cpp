#include "games/vocabulary/Request.h"
#include "testing/Printing.h"

#include <gtest/gtest.h>

namespace oskelund::vocabulary {
namespace {

using enum Language;
using enum Topic;

TEST(Request, EachLanguageHasItsOwnOrderAndForms)
{
    const struct {
        Language language;
        Word thing;
        Word place;
        const char* clips;
    } cases[] = {
        {EN, {Animals, 7}, {Animals, 12}, "_take anim_7 _to anme_12"},
        {EN, {Family, 4}, {Home, 7}, "_take fami_4 _to empty noun_12"},
        {EN, {Vehicles, 1}, {Family, 6}, "_take the vehl_3 _to famd_6"},
        // "porti il cane allo scivolo", "dalla giraffa", "dallo zio"
        {IT, {Animals, 0}, {Home, 3}, "_take anim_0 node_8"},
        {IT, {Balls, 1}, {Animals, 8}, "_take the_s_f noun_2 anby_8"},
        {IT, {Family, 4}, {Family, 8}, "_take fami_4 famd_8"},
        // "apportez l'auto au garçon", "amenez le chien près de la glissoire"
        {CA, {Balls, 2}, {Family, 0}, "_bring_thing the_s_f noun_3 famd_0"},
        {FR, {Animals, 0}, {Home, 3}, "_bring_lead anim_0 node_8"},
        {ES, {Family, 1}, {Colours, 0}, "_put famv_1 prep_0_s_m colr_1_s_m"},
        // "sul cerchio arancione": neither "sul arancione" nor "sur le orange" is said.
        {IT, {Balls, 1}, {Colours, 3}, "_put the_s_f noun_2 prep_0_s_m circle colr_4_s_m"},
        {DE, {Balls, 2}, {Family, 0}, "_take the_n noun_3 _to_zum famd_0"},
        {DE, {Family, 1}, {Colours, 0}, "_stand the_n famv_1 prep_0 colr_1"},
        {DE, {Food, 3}, {Animals, 12}, "_take fodv_3 anzu_12"},
        {DE, {Animals, 2}, {Home, 0}, "_take aniv_2 _to_zum noun_5"},
        {DE, {Animals, 2}, {Home, 3}, "_take aniv_2 _to_zur noun_8"},
        {DE, {Animals, 2}, {Home, 6}, "_take aniv_2 _to_zu_den noun_11"},
        {RU, {Animals, 2}, {Home, 3}, "_take aniv_2 node_8"},
        {RU, {Vehicles, 5}, {Animals, 3}, "otnesi vehi_5 _to anid_3"},
        {RU, {Vehicles, 11}, {Family, 3}, "_take vehi_11 _to famd_3"}, // the runner is led, the baby carried
        {RU, {Vehicles, 15}, {Family, 3}, "otnesi vehi_15 _to famd_3"},
        {RU, {Family, 1}, {Colours, 0}, "_stand famv_1 prep_0 colr_1_m circle"},
        {AR, {Balls, 1}, {Animals, 3}, "_take noun_2 _to anim_3"},
        {CN, {Balls, 1}, {Colours, 3}, "_put noun_2 dao__ colr_4 prep_0"},
        // 请把兔子带到长颈鹿那里, 请把奶奶带到厨房, 请把球拿给叔叔
        {CN, {Animals, 2}, {Animals, 8}, "_bring anim_2 _to_lead anim_8 _to_ending"},
        {CN, {Family, 4}, {Home, 8}, "_bring fami_4 _to_lead noun_13"},
        {CN, {Family, 4}, {Home, 0}, "_bring fami_4 _to_lead noun_5 _to_ending"},
        {CN, {Balls, 1}, {Family, 8}, "_bring noun_2 _to_hand fami_8"},
        {FA, {Animals, 1}, {Colours, 3}, "anim_1 _ra prep_0 colr_4 _put__no_ra"},
        {FA, {Food, 9}, {Family, 2}, "food_9 _ra _to_person fami_2 _take"},
        {FA, {Animals, 9}, {Home, 8}, "anim_9 _ra _to_place noun_13 _take"},
        // The particle follows the last sound of the thing itself: 컵을, 자동차를, 말을.
        // A request, never a verbal noun: 컵을 원숭이에게 갖다주세요, 말을 부엌으로 데려다주세요
        {KR, {Balls, 0}, {Animals, 3}, "noun_1 post_object_yi anim_3 _to_person _bring_thing"},
        {KR, {Balls, 2}, {Colours, 3}, "noun_3 post_object_du colr_4 prep_0 _put_polite"},
        {KR, {Animals, 5}, {Home, 0}, "anim_5 post_object_yi noun_5 post_direction_ro _bring_lead"},
        {KR, {Animals, 5}, {Home, 8}, "anim_5 post_object_yi noun_13 post_direction_euro _bring_lead"},
        {KR, {Family, 4}, {Family, 6}, "fami_4 post_object_du fami_6 _to_person _bring_escort"},
        // A grandparent is honoured as the one who receives: 할아버지께 갖다 드리세요, 할머니께 모셔다
        // 드리세요
        {KR, {Family, 6}, {Family, 4}, "fami_6 post_object_du fami_4 _to_elder _bring_lead_up"},
        {KR, {Vehicles, 30}, {Family, 5}, "vehi_30 post_object_du fami_5 _to_elder _bring_thing_up"},
        {KR, {Family, 2}, {Family, 5}, "fami_2 post_object_du fami_5 _to_elder _bring_escort"},
    };
    for (const auto& [language, thing, place, clips] : cases)
        EXPECT_EQ((Request{thing, language}.to(place).join(' ')), QString(clips));
}

// Where the thing may go, then the places where it may not, in their order: "but not on green and not on
// yellow", "mais ni ... ni ...", "pero no ... ni ...", "...도, ...도 아닌 다른 ...", "... غيرِ ... و ...".
TEST(Request, SaysWhereTheThingMayGoAndThenWhereNot)
{
    const struct {
        Language language;
        Word thing;
        Topic places;
        int count;
        const char* clips;
    } cases[] = {
        {EN,
         {Animals, 3},
         Home,
         2,
         "_take anim_3 _somewhere _but_not _to the noun_6 _and _not _to the noun_9"},
        {EN, {Balls, 0}, Colours, 1, "_put the noun_1 _on_a_colour _but_not prep_0 colr_2"},
        {DE,
         {Animals, 3},
         Home,
         2,
         "_take aniv_3 _somewhere _but_not _to_zum noun_6 _and _not _to_zum noun_9"},
        {DE,
         {Balls, 0},
         Colours,
         2,
         "_stand the_f noun_1 _on_a_colour _but_not prep_0 colr_2 _and _not prep_0 colr_5"},
        {RU, {Animals, 3}, Home, 2, "_take aniv_3 _somewhere _but_not node_6 _and _not node_9"},
        {RU, {Balls, 0}, Animals, 1, "otnesi noun_1 _to_an_animal _but_not _to anid_1"},
        {ES,
         {Animals, 3},
         Colours,
         2,
         "_put anim_3 _on_a_colour _but_not_place prep_0_s_m colr_2_s_m _nor prep_0_s_m colr_5_s_m"},
        {ES, {Animals, 3}, Family, 1, "_take anim_3 _to_someone _but_not_place _to fami_1"},
        // "pero no a la silla, ni a la cama, ni a la escuela": "a" merges with the article of the place
        {ES, {Animals, 3}, Home, 3, "_take anim_3 _somewhere _but_not_place node_6 _nor node_9 _nor node_12"},
        {PT, {Animals, 3}, Family, 2, "_take anim_3 _to_someone _but_not _to fami_1 _nor _to fami_4"},
        {BR, {Animals, 3}, Colours, 1, "_put anim_3 _on_a_colour _but_not prep_0_s_m colr_2_s_m"},
        // "Mais pas" before a lone place, "mais ni ... ni ..." before several.
        {FR, {Animals, 3}, Colours, 1, "_put anim_3 _on_a_colour _but_not prep_0_s_m circle colr_2_s_m"},
        {FR,
         {Animals, 3},
         Colours,
         2,
         "_put anim_3 _on_a_colour _but_neither prep_0_s_m circle colr_2_s_m _nor prep_0_s_m circle "
         "colr_5_s_m"},
        {CA,
         {Animals, 3},
         Animals,
         3,
         "_bring_lead anim_3 _to_an_animal _but_neither anto_1 _nor anto_4 _nor anto_7"},
        {IT,
         {Animals, 3},
         Colours,
         2,
         "_put anim_3 _on_a_colour _but_not prep_0_s_m circle colr_2_s_m _nor prep_0_s_m circle colr_5_s_m"},
        // "Porti la zebra da un animale, ma non dalla scimmia né dal coniglio"
        {IT, {Animals, 3}, Animals, 2, "_take anim_3 _to_an_animal _but_not anby_1 _nor anby_4"},
        {CN,
         {Animals, 3},
         Colours,
         2,
         "_put anim_3 _on_a_colour _not_on colr_2 prep_0 _nor_on colr_5 prep_0"},
        {CN,
         {Animals, 3},
         Family,
         2,
         "_bring anim_3 _to_someone _not_to fami_1 _to_ending _nor_to fami_4 _to_ending"},
        // A ball is brought to a chair "那里" too, but a school is a place already.
        {CN,
         {Balls, 0},
         Home,
         3,
         "_bring noun_1 _somewhere _not_to noun_6 _to_ending _nor_to noun_9 _to_ending _nor_to noun_12"},
        {KR,
         {Animals, 3},
         Colours,
         3,
         "anim_3 post_object_du colr_2 _also _comma colr_5 _also _comma colr_8 _also_not _on_a_colour "
         "_put_polite"},
        // A lone place is "말고"; several are each marked, or the names would run together.
        {KR, {Balls, 0}, Animals, 1, "noun_1 post_object_yi anim_1 _besides _to_an_animal _bring_thing"},
        {KR,
         {Family, 1},
         Home,
         2,
         "fami_1 post_object_du noun_6 _also _comma noun_9 _also_not _somewhere _bring_lead"},
        // "و" is one with its word: "إلى حيوانٍ غيرِ القطة والقرد"
        {AR, {Animals, 3}, Animals, 2, "_take anim_3 _to_an_animal anim_1 anda_4"},
        {AR, {Animals, 3}, Family, 2, "_take anim_3 _to_someone fami_1 faan_4"},
        {AR, {Animals, 3}, Home, 3, "_take anim_3 _somewhere noun_6 noan_9 noan_12"},
        {AR, {Balls, 0}, Colours, 2, "_put noun_1 _on_a_colour colr_2_s_m coan_5"},
        {AR, {Balls, 0}, Colours, 1, "_put noun_1 _on_a_colour colr_2_s_m"},
        {FA, {Animals, 3}, Family, 2, "anim_3 _ra _to_someone fami_1 _and fami_4 _take"},
        // "قرمز، زرد و سبز"
        {FA, {Animals, 3}, Home, 3, "anim_3 _ra _somewhere noun_6 _comma noun_9 _and noun_12 _take"},
        {FA, {Animals, 3}, Colours, 1, "anim_3 _ra _on_a_colour colr_2 _put__no_ra"},
    };
    for (const auto& [language, thing, topic, count, clips] : cases) {
        std::vector<Word> places;
        for (int i = 0; i < count; ++i)
            places.push_back({topic, 1 + 3 * i});
        EXPECT_EQ((Request{thing, language}.notTo(places).join(' ')), QString(clips))
            << qPrintable(languageCode(language));
    }
}

} // namespace
} // namespace oskelund::vocabulary
