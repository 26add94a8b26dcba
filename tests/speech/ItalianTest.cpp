/*
 * Checks Italian requests and short phrases by the words a listener would hear. Each row pairs a
 * list of clip names, built by the game's own code or named outright, with the expected text.
 * `expectLines` looks the clips up in the package's index and joins their wordings with spaces, so
 * a row can fail through the package as well as through the code.
 */
#include "Spoken.h"

#include "games/literacy/WrittenPhrase.h"
#include "games/phrases/NounPhraseSpeech.h"
#include "games/vocabulary/Request.h"
#include "testing/Printing.h"

namespace oskelund::test {
namespace {

using enum Language;
using namespace vocabulary;

constexpr Word rabbit{Topic::Animals, 2}, giraffe{Topic::Animals, 8}, bird{Topic::Animals, 19},
    moose{Topic::Animals, 44};
constexpr Word ball{Topic::Balls, 1}, grandmother{Topic::Family, 4}, uncle{Topic::Family, 8};
constexpr Word slide{Topic::Home, 3}, school{Topic::Home, 7}, kitchen{Topic::Home, 8};

// The preposition changes with the goal and its article with the sound that follows: "dalla
// giraffa", "dall'uccellino", "dallo zio". Places differ again, with "in cucina" but "a scuola".
TEST(Italian, ThingsAreTakenToSomeoneOrSomewhere)
{
    // "porti verso" would be carried in a direction.
    expectLines(IT, {
                        {Request{rabbit, IT}.to(giraffe), "porti il coniglio dalla giraffa"},
                        {Request{rabbit, IT}.to(bird), "porti il coniglio dall'uccellino"},
                        {Request{rabbit, IT}.to(moose), "porti il coniglio dall'alce"},
                        {Request{ball, IT}.to(uncle), "porti la palla dallo zio"},
                        {Request{grandmother, IT}.to(kitchen), "porti la nonna in cucina"},
                        {Request{grandmother, IT}.to(school), "porti la nonna a scuola"},
                        {Request{rabbit, IT}.to(slide), "porti il coniglio allo scivolo"},
                    });
}

TEST(Italian, NumbersAndOrdersAreSaidAsItaliansSayThem)
{
    using phrases::Structure;
    // The object's fields run noun, size, colour, count, so {1, Large, grey, 3} is three large
    // cups; the grey goes unheard under `NumberSizeNoun`. A count of 1 is "uno" alone but "un"
    // before the dog.
    expectLines(
        IT, {
                {phrases::nounPhraseSpeech(Structure::NumberSizeNoun, {1, phrases::Large, phrases::grey, 3},
                                           IT, 0),
                 "mi dia tre tazze grandi"},
                {literacy::writtenPhrase(Structure::SingleNumber, {.language = IT, .object = {.count = 1}}),
                 "uno"},
                {literacy::writtenPhrase(Structure::NumberNoun, {.language = IT, .object = {.count = 1}}),
                 "un cane"},
                {{"_arrange_small_to_big"}, "Li metta in ordine dal più piccolo al più grande."},
                {{"_arrange_old_to_young"}, "Li metta in ordine dal più anziano al più giovane."},
            });
}

} // namespace
} // namespace oskelund::test
