/*
 * Checks Spanish sentences for the "a" before a person or animal, for agreement, and for
 * contractions such as "al" and "del". Requests, races, hose stories, chains and rides each have
 * their own code, which fills numbered words or animals into a sentence and returns clip names.
 * These are read back as text and compared whole, including the scene and the question where there
 * is one.
 */
#include "Spoken.h"

#include "games/chains/ChainStory.h"
#include "games/literacy/WrittenPhrase.h"
#include "games/sentences/CarriesOrRides.h"
#include "games/sentences/CatchUp.h"
#include "games/sentences/GardenHose.h"
#include "games/vocabulary/Request.h"
#include "testing/Printing.h"

namespace oskelund::test {
namespace {

using enum Language;
using namespace vocabulary;

// These numbers hold for races, hose stories and chains. Rides count their animals differently, so
// that test declares its own.
constexpr int dog = 0, cat = 1, bear = 6, lion = 9, duck = 10, dinosaur = 11, turtle = 12;

TEST(Spanish, APersonWhoIsMovedTakesA)
{
    constexpr Word grandmother{Topic::Family, 4}, father{Topic::Family, 3}, park{Topic::Home, 5};
    constexpr Word green{Topic::Colours, 1};
    // Vehicle 11 is a runner, so he takes "al" like the father, despite his topic.
    expectLines(ES,
                {
                    {Request{grandmother, ES}.to(park), "lleve a la abuela hasta el parque"},
                    {Request{father, ES}.to(green), "ponga al padre sobre el verde"},
                    // A person as the place, and a thing as what is moved, take none.
                    {Request{{Topic::Balls, 1}, ES}.to(grandmother), "lleve la pelota hasta la abuela"},
                    {Request{{Topic::Vehicles, 11}, ES}.to(grandmother), "lleve al corredor hasta la abuela"},
                });
}

TEST(Spanish, ThePassiveAndTheActiveShareTheirVerb)
{
    // A form number has meaning only together with its function: 9 is a double overtaking in
    // `catchUpSentence`, but "was showered but did not shower" in `gardenHoseSentence`.
    constexpr int wasOvertakenByTwice = 9, overtookButNot = 13, wasShoweredButDidNot = 9, showeredBoth = 8;
    const QString race = "Imagine: los animales echaron una carrera. ";
    const QString hose = "Imagine: los animales jugaban con una manguera. ";
    expectLines(
        ES,
        {
            {sentences::catchUpSentence(wasOvertakenByTwice, {cat, turtle, bear}, ES),
             race +
                 "el gato fue adelantado por la tortuga la tortuga fue adelantada por el oso ¿Quién ganó?"},
            {sentences::catchUpSentence(overtookButNot, {cat, dinosaur, lion}, ES),
             race + "el gato adelantó al dinosaurio pero no al león ¿Quién ganó?"},
            {sentences::gardenHoseSentence(wasShoweredButDidNot, {cat, dinosaur, turtle}, ES),
             hose + "el gato fue mojado por el dinosaurio pero no mojó a la tortuga ¿Qué animales están "
                    "mojados?"},
            {sentences::gardenHoseSentence(showeredBoth, {cat, duck, lion}, ES),
             hose + "el gato mojó al pato y al león ¿Qué animales están mojados?"},
        });
}

TEST(Spanish, TheCarIsPulledAndPushedWithItsArticle)
{
    constexpr int horse = 5;
    // The order of the list sets who holds whom: the first pulls the anchor, the second pulls the
    // first, and a third pushes the anchor.
    expectLines(ES,
                {
                    {chains::chainStory(chains::Anchor::Car, chains::Cast::Animals, {dog, horse, cat}, ES),
                     "el perro tira del coche el caballo tira del perro el gato empuja el coche"},
                    {chains::chainStory(chains::Anchor::Carrot, chains::Cast::Family, {0, 2}, ES),
                     "el niño tira de la zanahoria la madre tira del niño"},
                });
}

TEST(Spanish, AnAnimalThatIsCarriedTakesA)
{
    constexpr int elephant = 0, giraffe = 1, sheep = 2;
    // Form 0 has the first animal carry the second, form 1 has it ride. The carried elephant takes
    // "al", while the ridden giraffe follows "sobre" without "a".
    expectLines(ES, {
                        {sentences::carriesOrRidesSentence(0, {giraffe, 0}, {elephant, 0}, ES),
                         "la jirafa lleva a cuestas al elefante"},
                        {sentences::carriesOrRidesSentence(1, {sheep, 0}, {giraffe, 0}, ES),
                         "la oveja monta sobre la jirafa"},
                    });
}

TEST(Spanish, OneAloneIsUno)
{
    // Fields not named here keep their defaults; the count is what this structure speaks.
    const phrases::Phrase one{.language = ES, .object = {.count = 1}};
    expectLines(ES, {{literacy::writtenPhrase(phrases::Structure::SingleNumber, one), "uno"}});
}

} // namespace
} // namespace oskelund::test
