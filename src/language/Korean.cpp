#include "language/Korean.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace oskelund {
namespace {

constexpr int dog = 0, car = 3, book = 4;

struct Endings {
    int first;
    int last;
    std::vector<int> consonantFinal; // the lexicon must word these, and only these, with a final consonant
};

const Endings& endingsOf(WordList list)
{
    // clang-format off
    static const Endings endings[] = {
        /* Nouns    */ {0,  9, {1, 2, 4, 5, 8}},
        /* Digits   */ {1, std::numeric_limits<int>::max(), {1, 3, 6, 7, 8}},
        /* Animals  */ {0, 51, {5, 6, 8, 11, 13, 16, 17, 18, 35, 39, 41, 44, 46, 47}},
        /* Family   */ {0, 17, {8, 13, 15}},
        /* Vehicles */ {0, 36, {0, 7, 11, 21, 22, 23, 24, 25, 26, 29, 31, 33, 35}},
        /* Food     */ {0, 42, {3, 6, 18, 19, 22, 25, 28, 33, 36, 39, 40, 42}},
    };
    // clang-format on
    return endings[std::size_t(list)];
}

bool isKoreanWord(Language language, WordList list, int word)
{
    return language == Language::KR && word >= endingsOf(list).first && word <= endingsOf(list).last;
}

bool endsInConsonant(WordList list, int word)
{
    if (list == WordList::Digits && word >= 10)
        return true;
    return std::ranges::count(endingsOf(list).consonantFinal, word) > 0;
}

QString particle(Language language, WordList list, int word, const char* afterVowel,
                 const char* afterConsonant)
{
    if (!isKoreanWord(language, list, word))
        return {};
    return endsInConsonant(list, word) ? afterConsonant : afterVowel;
}

// 마리 counts animals, 대 vehicles, 권 books and 개 the rest.
QString unitOf(int noun)
{
    switch (noun) {
    case dog: return QStringLiteral("animal");
    case car: return QStringLiteral("car");
    case book: return QStringLiteral("book");
    default: return QStringLiteral("thing");
    }
}

} // namespace

QString postpositionForSubject(Language language, WordList list, int word)
{
    const bool sentenceAnimal = list == WordList::Animals && word < 20;
    return particle(language, list, word, "post_subject_ka",
                    sentenceAnimal ? "post_subject_in" : "post_subject_ee");
}

QString postpositionForObject(Language language, WordList list, int word)
{
    return particle(language, list, word, "post_object_du", "post_object_yi");
}

QString andBetweenTwoAnimals(Language language, int animal)
{
    constexpr int lastAnimal = 32;
    if (animal > lastAnimal)
        return {};
    return particle(language, WordList::Animals, animal, "_and_between_nouns_wa", "_and_between_nouns_qua");
}

// 으로 follows a final consonant other than ㄹ; of the places, only 부엌 ends in one.
QString postpositionForDirection(Language language, int noun)
{
    constexpr int kitchen = 13;
    if (language != Language::KR)
        return {};
    return noun == kitchen ? "post_direction_euro" : "post_direction_ro";
}

QString countingUnit(Language language, int noun)
{
    if (!isKoreanWord(language, WordList::Nouns, noun))
        return {};
    return "counting_unit_" + unitOf(noun);
}

QString howManyInCountingUnit(Language language, int noun)
{
    if (!isKoreanWord(language, WordList::Nouns, noun))
        return {};
    // 개, the unit of most things, has the plain question.
    return unitOf(noun) == u"thing" ? QStringLiteral("_how_many") : "_how_many_" + unitOf(noun);
}

// Of 마리, 대, 개 and 권, only the last ends in a consonant.
QString postpositionForObjectAfterCountingUnit(Language language, int noun)
{
    if (!isKoreanWord(language, WordList::Nouns, noun))
        return {};
    return noun == book ? "post_object_yi" : "post_object_du";
}

} // namespace oskelund
