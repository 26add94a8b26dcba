/*
 * Checks the wording of Chinese requests, sentences and reading cards. Requests are built from a
 * thing and a goal, sentences from a number for their kind and a list of animals, and expectLines
 * compares what comes out with the text expected. The verb and the ending depend on what is moved
 * and where it goes, so the cases vary one of the two at a time where they can.
 */
#include "Spoken.h"

#include "games/literacy/WrittenPhrase.h"
#include "games/sentences/CatchUp.h"
#include "games/sentences/GardenHose.h"
#include "games/sentences/TimeOrder.h"
#include "games/vocabulary/Request.h"
#include "testing/Printing.h"

namespace oskelund::test {
namespace {

using enum Language;
using namespace vocabulary;

// The sentence builders take bare animal numbers, while a Request needs a Word with its topic;
// bunny and rabbit are the same entry, 2.
constexpr int cow = 4, dinosaur = 11, duck = 10, monkey = 3, bunny = 2;
constexpr Word rabbit{Topic::Animals, 2}, giraffe{Topic::Animals, 8}, ball{Topic::Balls, 1};
constexpr Word grandmother{Topic::Family, 4}, uncle{Topic::Family, 8};
constexpr Word sofa{Topic::Home, 2}, kitchen{Topic::Home, 8};

TEST(Chinese, ThingsAreTakenWithBa)
{
    // Not "请移动兔子到长颈鹿那里".
    expectLines(CN, {
                        {Request{rabbit, CN}.to(giraffe), "请把 兔子 带到 长颈鹿 那里"},
                        {Request{ball, CN}.to(uncle), "请把 球 拿给 叔叔"},
                        {Request{grandmother, CN}.to(kitchen), "请把 奶奶 带到 厨房"},
                        {Request{grandmother, CN}.to(sofa), "请把 奶奶 带到 沙发 那里"},
                    });
}

TEST(Chinese, ABabyIsHeldOutAndAThingGoesToAnAnimal)
{
    // The baby is listed among the vehicles, so its verb 抱给 cannot come from the topic alone.
    constexpr Word baby{Topic::Vehicles, 15}, car{Topic::Vehicles, 6}, horse{Topic::Animals, 5};
    // A ball or a car goes to 一只动物, an animal, but the rabbit to 别的动物, another animal, since it is
    // one itself.
    expectLines(
        CN,
        {
            {Request{baby, CN}.to(grandmother), "请把 宝宝 抱给 奶奶"},
            {Request{ball, CN}.notTo(std::vector{horse}), "请把 球 带到一只动物那里 不要带到 马 那里"},
            {Request{car, CN}.notTo(std::vector{horse}), "请把 汽车 带到一只动物那里 不要带到 马 那里"},
            {Request{rabbit, CN}.notTo(std::vector{horse}), "请把 兔子 带到别的动物那里 不要带到 马 那里"},
        });
}

TEST(Chinese, EveryClauseHasWhatItNeeds)
{
    using sentences::timeOrderSentence;
    constexpr int giveAfter = 3, giveBeforeAndAfter = 11, finishedBehind = 6, wasShoweredButDidNot = 9;
    const QString race = "请想象一下： 动物们在赛车。 ";
    const QString hose = "请想象一下： 动物们在用水管玩水。 ";
    // The order of the numbers is the order of the roles: with bunny, dinosaur and cow, the rabbit
    // is given before the dinosaur but after the cow.
    expectLines(CN,
                {
                    // A clause of time after its request opens with 要.
                    {timeOrderSentence(giveAfter, {bunny, dinosaur}, CN), "请给我 兔子 要在您给我 恐龙 之后"},
                    {timeOrderSentence(giveBeforeAndAfter, {bunny, dinosaur, cow}, CN),
                     "请给我 兔子 要在您给我 恐龙 之前 但要在您给我 奶牛 之后"},
                    {sentences::catchUpSentence(finishedBehind, {monkey, duck}, CN),
                     race + "猴子 比 鸭子 晚到终点 谁赢了？"},
                    // The subject is said again, and the verb has no 了 after 没有.
                    {sentences::gardenHoseSentence(wasShoweredButDidNot, {duck, dinosaur, bunny}, CN),
                     hose + "鸭子 被 恐龙 淋湿了 但它没有把 兔子 淋湿 哪些动物是湿的？"},
                });
}

TEST(Chinese, AReadingCardNamesThePlaceFirst)
{
    using phrases::Structure;
    constexpr int red = 1, onTop = 0;
    // The colour belongs to the table and noun 0 is the dog, so the card reads red, table, on top,
    // dog, the reverse of the English order.
    const phrases::Phrase dogOnRedTable{.language = CN,
                                        .object = {.noun = 0},
                                        .preposition = onTop,
                                        .placeNoun = phrases::Table,
                                        .placeColour = red};
    expectLines(
        CN, {{literacy::writtenPhrase(Structure::ColourOfPlace, dogOnRedTable), "红色的 桌子 上面的 狗"}});
}

} // namespace
} // namespace oskelund::test
