#include "language/Gender.h"

#include <span>

namespace oskelund {
namespace {

constexpr Gender m = Gender::Masculine;
constexpr Gender f = Gender::Feminine;
constexpr Gender n = Gender::Neuter;
constexpr Gender p = Gender::Plural;
constexpr Gender x = Gender::None;

struct Genders {
    Gender spanishAndPortuguese, french, italian, russian, german, arabic;
    Gender arabicPlural = x;
};

// clang-format off
constexpr Genders nouns[] = {
//   ES FR IT RU DE AR AR plural
    {m, m, m, m, m, m, m}, // -1 no noun
    {m, m, m, f, m, m, f}, //  0 dog
    {f, f, f, f, f, m, f}, //  1 cup
    {f, f, f, m, m, f, m}, //  2 ball
    {m, f, f, f, n, f, m}, //  3 car
    {m, m, m, f, n, m, f}, //  4 book
    {f, f, m, m, m, f, m}, //  5 table
    {f, f, f, m, m, m, f}, //  6 chair
    {m, m, m, m, n, f, m}, //  7 couch
    {m, m, m, f, f, f, m}, //  8 slide
    {f, m, m, f, n, m, f}, //  9 bed
    {x, x, x, x, m, x, x}, // 10 playground
    {x, x, x, x, p, x, x}, // 11 swings
    {x, x, x, x, f, x, x}, // 12 school
    {x, x, x, x, f, x, x}, // 13 kitchen
    {x, x, x, x, n, x, x}, // 14 bathroom
};

constexpr Genders animals[] = {
//   ES FR IT RU DE AR
    {m, x, m, m, x, m}, // -1 no noun
    {m, m, m, f, m, m}, //  0 dog
    {m, m, m, m, f, f}, //  1 cat
    {m, m, m, m, m, m}, //  2 bunny
    {m, m, f, f, m, m}, //  3 monkey
    {f, f, f, f, f, f}, //  4 cow
    {m, m, m, f, n, m}, //  5 horse
    {m, m, m, m, m, m}, //  6 bear
    {m, m, m, m, m, m}, //  7 elephant
    {f, f, f, m, f, f}, //  8 giraffe
    {m, m, m, m, m, m}, //  9 lion
    {m, m, f, f, f, f}, // 10 duck
    {m, m, m, m, m, m}, // 11 dinosaur
    {f, f, f, f, f, f}, // 12 turtle
    {f, m, f, f, n, m}, // 13 sheep
    {m, m, m, m, n, m}, // 14 crocodile
    {m, m, m, m, n, m}, // 15 hippo
    {f, m, f, f, n, m}, // 16 zebra
    {m, m, m, m, m, m}, // 17 leopard
    {m, m, f, f, f, f}, // 18 lizard
    {m, m, m, f, m, m}, // 19 bird
};

constexpr Gender germanFamily[] = {
//  -1  0  1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17
     m, m, n, f, m, f, m, n, f, m, m, f, m, m, m, m, m, m, m,
};

// Boy, girl, mother, father, grandmother, grandfather, baby ("el bebé").
constexpr Gender spanishFamily[] = {
//  -1  0  1  2  3  4  5  6
     m, m, f, f, m, f, m, m,
};
// clang-format on

// Every table begins with the row of `noNoun`.
template <typename Row>
const Row* rowOf(std::span<const Row> table, int word)
{
    const int row = word - noNoun;
    return row >= 0 && row < std::ssize(table) ? &table[std::size_t(row)] : nullptr;
}

Gender lookUp(std::span<const Genders> table, Language language, int word, bool plural)
{
    const Genders* row = rowOf(table, word);
    if (!row)
        return Gender::None;
    switch (useLang(language)) {
    case Language::ES:
    case Language::PT: return row->spanishAndPortuguese;
    case Language::FR: return row->french;
    case Language::IT: return row->italian;
    case Language::RU: return row->russian;
    case Language::DE: return row->german;
    case Language::AR: return plural ? row->arabicPlural : row->arabic;
    default: return Gender::None;
    }
}

// Québec says "la glissoire" where France says "le toboggan".
constexpr int slide = 8;

} // namespace

QString genderSuffix(Gender gender)
{
    static constexpr std::array suffixes = {"", "_m", "_f", "_n", "_p"};
    return suffixes[std::size_t(gender)];
}

Gender genderNoun(Language language, int noun, bool plural)
{
    if (language == Language::CA && noun == slide)
        return Gender::Feminine;
    return lookUp(nouns, language, noun, plural);
}

bool isAnimateNoun(int noun)
{
    constexpr int dog = 0;
    return noun == dog;
}

Gender genderAnimal(Language language, int animal)
{
    return lookUp(animals, language, animal, false);
}

Gender genderFamilyInGerman(int person)
{
    const Gender* gender = rowOf<Gender>(germanFamily, person);
    return gender ? *gender : Gender::None;
}

Gender genderFamilyInSpanish(int person)
{
    const Gender* gender = rowOf<Gender>(spanishFamily, person);
    return gender ? *gender : Gender::None;
}

} // namespace oskelund
