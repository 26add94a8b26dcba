/*
 * Looks up a person's file name by number and loads it unfitted, which keeps everyone to the
 * common scale.
 */
#include "cast/People.h"

#include <array>

namespace oskelund::packager {
namespace {

// In the order of Person.
// clang-format off
constexpr std::array names = {
    "boy", "girl", "mother", "father", "grandmother", "grandfather", "baby", "aunt", "uncle", "brother", "sister",
    "doctor", "cook", "firefighter", "policeman", "runner", "farmer", "painter",
    "woman", "man", "baby-boy", "baby-girl-sitting", "baby-girl-crawling",
};
// clang-format on
static_assert(names.size() == size_t(Person::CrawlingBabyGirl) + 1);

} // namespace

Drawing person(Person who)
{
    return person(int(who));
}

Drawing person(int number)
{
    // Throws std::out_of_range for a number without a name; a negative one becomes a huge index
    // and throws too.
    return art(QStringLiteral("people/") + names.at(number));
}

} // namespace oskelund::packager
