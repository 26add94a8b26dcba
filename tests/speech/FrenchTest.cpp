/*
 * Checks French wording for France (FR) and Canada (CA). Phrase and request builders are given
 * nouns, sizes, colours, counts and goals, and expectLines compares the result with the text
 * expected. Where both countries say the same, one test runs for both; where they differ, the same
 * phrase is built once for each.
 */
#include "Spoken.h"

#include "games/phrases/NounPhraseSpeech.h"
#include "games/phrases/PrepositionSpeech.h"
#include "games/vocabulary/Request.h"
#include "testing/Printing.h"

namespace oskelund::test {
namespace {

using enum Language;
using namespace phrases;

TEST(French, ACountedRequestHasNoArticle)
{
    // "les trois grandes tasses" would say that there are only three.
    for (const Language language : {FR, CA}) {
        // The structure decides which features are spoken: the grey of the cups and the medium
        // size of the tables are passed in but not said. The adjectives agree with the noun, and
        // "grandes" stands before it, "vertes" after it.
        expectLines(language,
                    {
                        {nounPhraseSpeech(Structure::NumberSizeNoun, {1, Large, grey, 3}, language, 0),
                         "donnez-moi trois grandes tasses"},
                        {nounPhraseSpeech(Structure::NumberColourNoun, {5, Medium, 2, 2}, language, 0),
                         "donnez-moi deux tables vertes"},
                    });
    }
}

TEST(French, QuebecSaysGlissoireAndMarchette)
{
    // The two phrases differ in the language alone, so the other noun and its article, "la
    // glissoire" against "le toboggan", come from that.
    const Phrase ballOnSlide{CA, Mood::Putting, {2, Medium, grey}, On, Slide, 0};
    const Phrase ballOnSlideInFrance{FR, Mood::Putting, {2, Medium, grey}, On, Slide, 0};
    expectLines(
        CA, {
                {prepositionSpeech(Structure::NoModifiers, ballOnSlide, false),
                 "mettez la balle sur la glissoire"},
                {vocabulary::Request{{vocabulary::Topic::Animals, 0}, CA}.to({vocabulary::Topic::Home, 3}),
                 "amenez le chien près de la glissoire"},
                {{"vehl_14"}, "marchette"},
            });
    expectLines(FR, {{prepositionSpeech(Structure::NoModifiers, ballOnSlideInFrance, false),
                      "mettez la balle sur le toboggan"}});
}

TEST(French, WhatWalksIsLedAndAThingBrought)
{
    using namespace vocabulary;
    const Request rabbit{{Topic::Animals, 2}, FR}, ball{{Topic::Balls, 1}, FR};
    // "à" joins with the article: "au lion", "aux balançoires", and "à l'" before the vowel of
    // "oncle" and "ours". A room takes "dans". One excluded goal gives "mais pas", two give "mais
    // ni ... ni".
    expectLines(FR, {
                        {rabbit.to({Topic::Animals, 8}), "amenez le lapin à la girafe"},
                        {rabbit.to({Topic::Animals, 9}), "amenez le lapin au lion"},
                        {rabbit.to({Topic::Home, 8}), "amenez le lapin dans la cuisine"},
                        {rabbit.to({Topic::Home, 6}), "amenez le lapin aux balançoires"},
                        {ball.to({Topic::Family, 8}), "apportez la balle à l'oncle"},
                        {ball.to({Topic::Animals, 6}), "apportez la balle à l'ours"},
                        // Where it may not go is said with the same verb and the same "à" as where it may.
                        {rabbit.notTo(std::vector<vocabulary::Word>{{Topic::Animals, 9}}),
                         "amenez le lapin à un animal mais pas au lion"},
                        {ball.notTo(std::vector<vocabulary::Word>{{Topic::Family, 8}, {Topic::Family, 2}}),
                         "apportez la balle à quelqu'un mais ni à l'oncle ni à la mère"},
                        {rabbit.notTo(std::vector<vocabulary::Word>{{Topic::Home, 8}}),
                         "amenez le lapin quelque part mais pas dans la cuisine"},
                    });
    expectLines(CA,
                {{Request{{Topic::Animals, 2}, CA}.to({Topic::Animals, 44}), "amenez le lapin à l'orignal"}});
}

TEST(French, TallThingsAreHighAndTheQuestionsSayWhatTheyMean)
{
    // The two questions differ in one word: a thing is "haut", an animal "grand".
    expectLines(FR, {
                        {{"_which_is_tall_object"}, "Lequel est haut ?"},
                        {{"_which_is_tall"}, "Lequel est grand ?"}, // of animals
                        {{"_arrange_empty_to_full"}, "Rangez du moins rempli au plus rempli."},
                        {{"_sort_by_orientation"}, "Triez selon le côté où ils regardent."},
                    });
}

} // namespace
} // namespace oskelund::test
