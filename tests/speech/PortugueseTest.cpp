/*
 * Checks Portuguese where Portugal and Brazil agree and where they part. Sentences are built for
 * `PT`, `BR` or both, and the clips they return are read back as text. Some clip lists are cut
 * before the comparison, so those rows cover part of a sentence. The last check leaves sound aside
 * and looks at the path of a reading card's picture.
 */
#include "Spoken.h"

#include "games/literacy/Cards.h"
#include "games/phrases/PrepositionSpeech.h"
#include "games/sentences/CarriesOrRides.h"
#include "games/sentences/CatchUp.h"
#include "games/sentences/GardenHose.h"
#include "games/vocabulary/Request.h"
#include "testing/Printing.h"

namespace oskelund::test {
namespace {

using enum Language;
using phrases::Medium;
using phrases::Mood;
using phrases::Phrase;
using phrases::Structure;

constexpr int dog = 0, cat = 1, horse = 5, duck = 10;

TEST(Portuguese, TheRaceTheHoseAndTheRideAreSaidAsSpoken)
{
    constexpr int finishedBehind = 6, wasShoweredBy = 5, rides = 1, ridesInColour = 3;
    for (const Language language : {PT, BR}) {
        // `mid(2)` drops the two clips that set the scene, and `first(3)` also leaves out whatever
        // follows the horse.
        expectLines(
            language,
            {
                {sentences::catchUpSentence(finishedBehind, {cat, duck}, language).mid(2),
                 "o gato chegou depois do pato Quem ganhou?"},
                {sentences::gardenHoseSentence(wasShoweredBy, {duck, horse}, language).mid(2).first(3),
                 "o pato foi molhado pelo cavalo"},
            });
    }
    // Riding is said "on" the animal, with the rider's gender: a bare "monta a zebra" says another thing.
    using sentences::carriesOrRidesSentence;
    // Each pair is an animal and its colour, with colour 0 unheard: {5, 3} is an orange zebra.
    // Rides number their animals on their own, so 5 is a zebra here but a horse in `horse` above.
    expectLines(PT,
                {
                    {carriesOrRidesSentence(rides, {1, 0}, {5, 0}, PT), "a girafa vai montada na zebra"},
                    {carriesOrRidesSentence(rides, {0, 0}, {2, 0}, PT), "o elefante vai montado na ovelha"},
                    {carriesOrRidesSentence(ridesInColour, {5, 3}, {0, 1}, PT),
                     "a zebra laranja vai montada no elefante vermelho"},
                });
    expectLines(BR,
                {{carriesOrRidesSentence(rides, {1, 0}, {7, 0}, BR), "a girafa está montada no lagarto"}});
}

TEST(Portuguese, BrazilSaysItsOwnWords)
{
    const Phrase ballInFrontOfSlide{BR, Mood::Putting, {2, Medium, 0}, phrases::InFront, phrases::Slide, 0};
    expectLines(BR, {
                        {vocabulary::Request{{vocabulary::Topic::Animals, dog}, BR}.to(
                             {vocabulary::Topic::Animals, horse}),
                         "leve o cachorro até o cavalo"},
                        {phrases::prepositionSpeech(Structure::NoModifiers, ballInFrontOfSlide, false),
                         "coloque a bola na frente do escorregador"},
                        {{"vehl_0", "vehl_14", "vehl_15"}, "foguete andador bebê"},
                    });
    // The copy changes the language and nothing else, so the difference between "na frente do
    // escorregador" and "à frente do escorrega" comes from the country alone.
    Phrase inPortugal = ballInFrontOfSlide;
    inPortugal.language = PT;
    expectLines(PT, {
                        {phrases::prepositionSpeech(Structure::NoModifiers, inPortugal, false),
                         "coloque a bola à frente do escorrega"},
                    });
    // A reading card shows the word that is heard.
    EXPECT_EQ(literacy::wordCardFile("noun_0", BR), "words/BR/noun_0.png");
}

} // namespace
} // namespace oskelund::test
