/*
 * Checks Russian requests, placing phrases and a race for case endings and for the choice of verb.
 * A `Request` or `Phrase` is filled with numbered words and turned into clip names, whose wordings
 * are joined and compared with the whole line. The topic of a word does not settle its verb: cup
 * and ball share `Topic::Balls`, yet one is stood and the other laid.
 */
#include "Spoken.h"

#include "games/phrases/PrepositionSpeech.h"
#include "games/sentences/CatchUp.h"
#include "games/vocabulary/Request.h"
#include "testing/Printing.h"

namespace oskelund::test {
namespace {

using enum Language;
using namespace vocabulary;
using phrases::Bed;
using phrases::Behind;
using phrases::Large;
using phrases::Medium;
using phrases::Mood;
using phrases::Phrase;
using phrases::prepositionSpeech;
using phrases::Structure;

constexpr Word elephant{Topic::Animals, 7}, lion{Topic::Animals, 9}, cow{Topic::Animals, 4};
constexpr Word cup{Topic::Balls, 0}, ball{Topic::Balls, 1}, grandmother{Topic::Family, 4};
constexpr Word yellow{Topic::Colours, 4};

TEST(Russian, ToTheLionIsKo)
{
    // The lion takes ко because its dative, льву, opens with a cluster of consonants; the cow
    // keeps plain к.
    expectLines(RU, {
                        {Request{elephant, RU}.to(lion), "отведите слона ко льву"},
                        {Request{elephant, RU}.to(cow), "отведите слона к корове"},
                    });
}

TEST(Russian, WhatCannotWalkIsCarried)
{
    constexpr Word fish{Topic::Animals, 34}, butterfly{Topic::Animals, 40}, turtle{Topic::Animals, 12};
    constexpr Word baby{Topic::Vehicles, 15}, grandfather{Topic::Family, 5}, horse{Topic::Animals, 5};
    // A walker is led with отведите, while a fish, a butterfly or a baby is carried with отнесите.
    // `notTo` leaves the goal open: one of the animals, but not the horse.
    expectLines(RU, {
                        {Request{fish, RU}.to(lion), "отнесите рыбу ко льву"},
                        {Request{butterfly, RU}.notTo(std::vector{horse}),
                         "отнесите бабочку к одному из животных но не к лошади"},
                        {Request{baby, RU}.to(grandfather), "отнесите малыша к дедушке"},
                        {Request{turtle, RU}.to(cow), "отведите черепаху к корове"},
                    });
}

TEST(Russian, WhatStandsIsStoodAndWhatLiesIsLaid)
{
    const Phrase bookBehindBed{RU, Mood::Putting, {4, Medium, 0}, Behind, Bed, 0};
    // The last number colours the bed, and `ColourOfPlace` speaks it, while the car's own size and
    // colour stay unheard. Passing `true` with this phrase puts the place before the verb.
    const Phrase carBehindRedBed{RU, Mood::Putting, {3, Large, 4}, Behind, Bed, 1};
    expectLines(RU, {
                        {Request{grandmother, RU}.to(yellow), "поставьте бабушку на жёлтый круг"},
                        {Request{cup, RU}.to(yellow), "поставьте чашку на жёлтый круг"},
                        {Request{ball, RU}.to(yellow), "положите мяч на жёлтый круг"},
                        // Where to: "за" takes the accusative.
                        {prepositionSpeech(Structure::NoModifiers, bookBehindBed, false),
                         "положите книгу за кровать"},
                        {prepositionSpeech(Structure::ColourOfPlace, carBehindRedBed, true),
                         "за красную кровать поставьте машину"},
                    });
}

TEST(Russian, TheLoserArrivedAfterTheOther)
{
    constexpr int finishedBehind = 6, dog = 0, duck = 10;
    // The first animal is the one behind: {dog, duck} has the dog arrive after the duck, and
    // приехала agrees with собака.
    expectLines(RU, {
                        {sentences::catchUpSentence(finishedBehind, {dog, duck}, RU),
                         "Представьте: животные устроили гонку. собака приехала после утки Кто победил?"},
                    });
}

} // namespace
} // namespace oskelund::test
