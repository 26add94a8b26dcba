/*
 * Checks the wording of Arabic speech. A story or sentence builder is called with numbers for its
 * kind and its actors, and expectLines compares the result, said in Arabic, with the text
 * expected. The cases turn on gender and on who is named first, so masculine and feminine actors
 * are mixed on purpose. Single words are checked by their own names, without a builder.
 */
#include "Spoken.h"

#include "games/chains/ChainStory.h"
#include "games/sentences/CarriesOrRides.h"
#include "games/sentences/CatchUp.h"
#include "games/sentences/GardenHose.h"
#include "games/sentences/TimeOrder.h"
#include "testing/Printing.h"

namespace oskelund::test {
namespace {

using enum Language;

constexpr int dog = 0, cat = 1, bunny = 2, cow = 4, elephant = 7, duck = 10, dinosaur = 11, turtle = 12;
// The opening ends in a space because the sentence is appended to it directly.
const QString race = "تخيل: كانت الحيوانات تتسابق. ";
const QString hose = "تخيل: كانت الحيوانات تلعب بخرطوم الماء. ";

TEST(Arabic, AVerbAgreesWithWhoActs)
{
    // A verb of its own, never "بصدد" and a verbal noun.
    constexpr int boy = 0, girl = 1, grandmother = 4;
    // Toys are numbered apart from the animals above: the cat is 8 here and 1 there. Colour 0 adds
    // no word to the sentence.
    constexpr int rides = 1, giraffeToy = 1, catToy = 8, fixed = 0;
    // The boy takes يسحب, the grandmother and the girl تسحب. The gender is that of the one who
    // pulls, not of what is pulled.
    expectLines(AR, {
                        {chains::chainStory(chains::Anchor::Carrot, chains::Cast::Family,
                                            {boy, grandmother, girl}, AR),
                         "الولد يسحب الجزرة الجدة تسحب الولد البنت تسحب الجدة"},
                        {chains::chainStory(chains::Anchor::Car, chains::Cast::Animals, {dog, cow, cat}, AR),
                         "الكلب يسحب السيارة البقرة تسحب الكلب القطة تدفع السيارة"},
                        {sentences::carriesOrRidesSentence(rides, {giraffeToy, fixed}, {catToy, fixed}, AR),
                         "الزرافة تركب القطة"},
                    });
}

TEST(Arabic, APassiveNamesWhoSufferedFirst)
{
    // Each builder numbers its own sentences, so 9 means one thing to catchUpSentence and another
    // to gardenHoseSentence.
    constexpr int lostAndWon = 0, wasOvertakenTwice = 9, wasShoweredButDidNot = 9, showeredTwoAnimals = 8;
    expectLines(AR,
                {
                    {sentences::catchUpSentence(lostAndWon, {dog, duck}, AR),
                     race + "الكلب خسر السباق البطة فازت بالسباق من فاز؟"},
                    // "The elephant, the turtle overtook him; the turtle, the bear overtook her."
                    {sentences::catchUpSentence(wasOvertakenTwice, {elephant, turtle, 6}, AR),
                     race + "الفيل سبقته السلحفاة السلحفاة سبقها الدب من فاز؟"},
                    {sentences::gardenHoseSentence(wasShoweredButDidNot, {duck, dinosaur, bunny}, AR),
                     hose + "البطة رشها بالماء الديناصور لكنها لم ترش الماء على الأرنب أي الحيوانات مبتلة؟"},
                    // "و" is one with its word.
                    {sentences::gardenHoseSentence(showeredTwoAnimals, {cat, cow, duck}, AR),
                     hose + "القطة رشت الماء على البقرة والبطة أي الحيوانات مبتلة؟"},
                    {sentences::timeOrderSentence(6, {cow, dog, duck}, AR),
                     "قبل أن تعطيني البقرة أعطني الكلب والبطة"},
                });
}

TEST(Arabic, WordsAreThoseOfEveryArabicSpeaker)
{
    expectLines(AR, {
                        {{"anim_17"}, "النمر المرقط"},
                        {{"noun_10"}, "ساحة اللعب"},
                        {{"food_22"}, "المثلجات"},
                        {{"vehi_20"}, "السترة الصوفية"},
                        {{"balls_1"}, "كرة واحدة"},
                    });
}

} // namespace
} // namespace oskelund::test
