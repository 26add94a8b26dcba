/*
 * Checks Persian sentences about order, a passive about a wet animal, and requests to move one.
 * Clip names come from the sentence functions and `Request`, or in one row are named outright, and
 * are compared as text. The same animal numbers serve as plain arguments and as places within
 * `Topic::Animals`.
 */
#include "Spoken.h"

#include "games/sentences/GardenHose.h"
#include "games/sentences/TimeOrder.h"
#include "games/vocabulary/Request.h"
#include "testing/Printing.h"

namespace oskelund::test {
namespace {

using enum Language;
using namespace vocabulary;

constexpr int dog = 0, bunny = 2, monkey = 3, cow = 4, duck = 10, dinosaur = 11;

TEST(Persian, TimeIsAClauseWithItsVerb)
{
    using sentences::timeOrderSentence;
    constexpr int afterGive = 1, beforeGive = 2, afterButBefore = 10;
    // The verb of the time clause is the past دادید after "after", but بدهید after "before". Of
    // three animals the first is the one asked for: {bunny, duck, cow} asks for the bunny after
    // the duck but before the cow.
    expectLines(FA, {
                        {timeOrderSentence(afterGive, {monkey, duck}, FA),
                         "بعد از اینکه میمون را دادید اردک را به من بدهید"},
                        {timeOrderSentence(beforeGive, {monkey, duck}, FA),
                         "قبل از اینکه میمون را بدهید اردک را به من بدهید"},
                        {timeOrderSentence(afterButBefore, {bunny, duck, cow}, FA),
                         "خرگوش را به من بدهید بعد از اینکه اردک را دادید اما قبل از اینکه گاو را بدهید"},
                    });
}

TEST(Persian, AnAnimalIsWettedAndTakenToSomeone)
{
    constexpr int wasShowered = 5;
    // The closing space stands for the one that joins this opening to the next clip.
    const QString hose =
        "تصور کنید: حیوانات با شلنگ آب‌بازی می‌کردند. ";
    // Going to someone takes پیش, going to a place takes به.
    expectLines(FA,
                {
                    {sentences::gardenHoseSentence(wasShowered, {dog, cow}, FA),
                     hose + "سگ توسط گاو خیس شد کدام یک خیس است؟"},
                    {Request{{Topic::Animals, bunny}, FA}.to({Topic::Animals, dinosaur}),
                     "خرگوش را پیش دایناسور ببرید"},
                    {Request{{Topic::Animals, bunny}, FA}.to({Topic::Home, 8}), "خرگوش را به آشپزخانه ببرید"},
                    {{"anim_44"}, "گوزن آمریکایی"},
                });
}

} // namespace
} // namespace oskelund::test
