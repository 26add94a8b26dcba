/*
 * Checks the Korean wording of requests to move something and of sentences that ask for animals in
 * a given order. `Request` and `timeOrderSentence` yield clip names, which are turned back into
 * text through the package's index. Particles stand apart from their nouns in the expected text,
 * and that space has to match too.
 */
#include "Spoken.h"

#include "games/sentences/TimeOrder.h"
#include "games/vocabulary/Request.h"
#include "testing/Printing.h"

namespace oskelund::test {
namespace {

using enum Language;
using namespace vocabulary;

constexpr Word rabbit{Topic::Animals, 2}, giraffe{Topic::Animals, 8}, cow{Topic::Animals, 4};
constexpr Word ball{Topic::Balls, 1}, baby{Topic::Family, 6}, grandmother{Topic::Family, 4},
    uncle{Topic::Family, 8};
constexpr Word kitchen{Topic::Home, 8}, school{Topic::Home, 7}, orange{Topic::Colours, 3};

// The particle depends on the last sound of the noun: 를 after a vowel, as in 토끼 를, but 을 after a
// consonant, as in 공 을; likewise 로 after 학교 and 으로 after 부엌.
TEST(Korean, ARequestEndsPolitely)
{
    // Never in the verbal noun 옮기기 or 놓기.
    expectLines(KR,
                {
                    {Request{rabbit, KR}.to(giraffe), "토끼 를 기린 에게 데려다주세요"},
                    {Request{ball, KR}.to(uncle), "공 을 삼촌 에게 갖다주세요"},
                    {Request{grandmother, KR}.to(school), "할머니 를 학교 로 모셔다 드리세요"},
                    {Request{baby, KR}.to(kitchen), "아기 를 부엌 으로 데려다주세요"},
                    // The baby among the vehicles is a baby all the same, and a grandmother is honoured.
                    {Request{{Topic::Vehicles, 15}, KR}.to(grandmother), "아기 를 할머니 께 데려다 드리세요"},
                    {Request{cow, KR}.to(orange), "소 를 주황색 위에 놓으세요"},
                });
}

TEST(Korean, EveryAnimalAskedForHasItsVerb)
{
    using sentences::timeOrderSentence;
    constexpr int monkey = 3, duck = 10, turtle = 12, bunny = 2, dinosaur = 11;
    // Forms 10 and 11 mirror each other: 10 takes its "after" animal second and its "before"
    // animal third, 11 the other way round. So {turtle, bunny, dinosaur} and {turtle, dinosaur,
    // bunny} give the same sentence below.
    constexpr int thenGive = 0, firstThenLast = 5, afterButBefore = 10, beforeButAfter = 11;
    expectLines(
        KR, {
                {timeOrderSentence(thenGive, {monkey, duck}, KR), "원숭이 를 주시고 그다음에 오리 를 주세요"},
                {timeOrderSentence(firstThenLast, {monkey, duck, turtle}, KR),
                 "먼저 원숭이 를 주시고 그다음에 오리 를 주시고 마지막으로 거북이 를 주세요"},
                // The animal between the other two is named last: bunny, then the turtle, then
                // the dinosaur.
                {timeOrderSentence(afterButBefore, {turtle, bunny, dinosaur}, KR),
                 "토끼 를 주신 다음에 공룡 을 주시기 전에 거북이 를 주세요"},
                {timeOrderSentence(beforeButAfter, {turtle, dinosaur, bunny}, KR),
                 "토끼 를 주신 다음에 공룡 을 주시기 전에 거북이 를 주세요"},
            });
}

TEST(Korean, WordsAreThoseOfSouthKoreaToday)
{
    // These clips are named outright, so the rows test the package's wordings and no sentence
    // code.
    expectLines(KR, {
                        {{"vehl_0"}, "로켓"},
                        {{"vehl_14"}, "보행 보조기"},
                        {{"food_26"}, "컵케이크"},
                        {{"anim_44"}, "말코손바닥사슴"},
                    });
}

} // namespace
} // namespace oskelund::test
