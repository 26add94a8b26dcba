/*
 * Names the ways puzzles are made and sorts some of them into families by comparing enum values.
 * The numeric order therefore carries meaning: moving or renumbering a type can change what the
 * two predicates answer.
 */
#pragma once

namespace oskelund {

// How a game's puzzles are made. Several games may share a type.
enum class GameType {
    Stored = 0,
    Matching = 1,
    Analogy = 2,
    Combinations = 3,
    OddOneOut = 4,
    VisualIntegration = 5,
    WoodenToys = 6,
    LanguageComprehension = 7,
    MentalMath = 8,
    Houses = 9,
    TimeOrder = 10,
    CatchUp = 11,
    GardenHose = 12,
    CountEverything = 13,
    SelectiveAttention = 14,
    CarriesOrRides = 15,
    Opposites = 16,
    ThreeNumberMath = 17,
    OrderOfOperations = 18,
    MathComparison = 19,
    Reading = 20,
    Writing = 21,
    ReadAndCompare = 22,
    VocabularyAnimals = 23,
    VocabularyColors = 24,
    VocabularyFamily = 25,
    VocabularyHome = 26,
    SortObjects = 27,
    SortAnimals = 28,
    SortInsects = 29,
    SortElephants = 30,
    SortTrains = 31,
    SortButterflies = 32,
    SortOnUnder = 33,
    SortFrontBehind = 34,
    PatternColors = 35,
    PatternAnimals = 36,
    PatternInsects = 37,
    PatternObjects = 38,
    PatternCars = 39,
    PatternElephants = 40,
    PatternTrains = 41,
    PatternButterflies = 42,
    Carrot = 43,
    Cart = 44,
    PushPullFamily = 45,
    PushPullAnimals = 46,
    NegationColors = 47,
    NegationAnimals = 48,
    NegationFamily = 49,
    NegationHome = 50,
    VocabularyAnimals2 = 51,
    VocabularyVehicles = 52,
    VocabularyFood = 53,
};

// Kept by hand at one more than the highest value, VocabularyFood = 53.
constexpr int gameTypeCount = 54;

constexpr bool isSorting(GameType type)
{
    // Both ends count, so this covers 27 to 34 and the Pattern types from 35 on stay outside.
    return type >= GameType::SortObjects && type <= GameType::SortFrontBehind;
}

constexpr bool isVocabulary(GameType type)
{
    // Two separate blocks, 23 to 26 and 51 upwards. The second has no upper end, so a type
    // appended as 54 would count as vocabulary too.
    return (type >= GameType::VocabularyAnimals && type <= GameType::VocabularyHome) ||
           type >= GameType::VocabularyAnimals2;
}

} // namespace oskelund
