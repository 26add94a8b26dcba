#include "progress/StartSets.h"

#include "support/Log.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace oskelund {
namespace {

using enum StartSet;

struct GameStart {
    int game;
    std::string_view selectedBy;
    // For the sets A, B, and C and D alike.
    std::array<int, 3> level;
    std::array<int, 3> puzzles;
};

// Stands for the game's last level.
constexpr int top = std::numeric_limits<int>::max();

// clang-format off
constexpr std::array<GameStart, gameCount> gameStarts = {{
    //   sets    level            puzzles
    { 0, "ABCD", {  1,  10,  23}, { 5,  5, 10}}, // Notice Differences in Shapes
    { 1, "ABCD", {  1,   8,  14}, { 5,  5, 10}}, // Notice Differences in Patterns
    { 2, "ABC",  {  1,  40,  40}, { 5,  5, 10}}, // Improve Attention to Details
    { 3, "ABC",  {  1, top, top}, { 5,  5, 10}}, // Improve Attention to Large Features
    { 4, "ABCD", {  1,  10,  18}, { 5,  5, 10}}, // Find the One That is Different
    { 5, "ABCD", {  1,  25,  40}, { 5,  5, 10}}, // Visual Integration with Elephants
    { 6, "ABCD", {  1,  14,  40}, { 5,  5, 10}}, // Perspective taking: In front/Inside/Behind
    { 7, "ABCD", {  1,   1,   1}, { 5,  5, 10}}, // Reasoning with Analogies
    { 8, "ABCD", {103, 180, 180}, { 5,  5, 20}}, // Language Comprehension Exercises
    { 9, "ABCD", {103, 180, 180}, { 5,  5, 20}}, // Auditory Memory Exercises
    {10, "ABCD", {  1,  14,  40}, { 5,  5, 10}}, // Perspective taking: On top/Inside/Under
    {11, "ABCD", {  1,  14,  40}, { 5,  5, 10}}, // Perspective taking: Left/Right
    {12, "ABCD", { 83, 320, 320}, { 5,  5, 10}}, // Mental Math Exercises
    {13, "ABCD", {  1,   1,   4}, { 5,  5, 10}}, // Mental Logic Exercises
    {14, "",     {  1,   1,   4}, { 5,  5, 10}}, // Mental Logic with Auditory Memory
    {15, "ABCD", {  1,  25,  40}, { 5,  5, 10}}, // Visual Integration with Butterflies
    {16, "ABCD", {  1,  25,  40}, { 5,  5, 10}}, // Visual Integration with Trains
    {17, "ABCD", {  1,   1,   7}, { 5,  5, 10}}, // Time Logic: Before/After
    {18, "AB",   {  1,   1,   7}, { 5,  5, 10}}, // Time Logic: Memory Training
    {19, "ABCD", {  1,   1,   3}, { 5,  5, 10}}, // Passive Verb Tense-Catch Up Game
    {20, "AB",   {  1,   1,   3}, { 5,  5, 10}}, // Catch Up Game-Memory Training
    {21, "ABCD", {  1,   1,   3}, { 5,  5, 10}}, // Subject/Object — Garden Hose Game
    {22, "AB",   {  1,   1,   3}, { 5,  5, 10}}, // Garden Hose Game-Memory Training
    {23, "ABCD", { 14,  20,  25}, { 5,  5, 10}}, // Count Everything
    {24, "ABCD", { 14,  20,  25}, { 5,  5, 10}}, // Selective Attention
    {25, "ABCD", {  1,   1,   1}, { 5,  5, 10}}, // Carries or Rides
    {26, "AB",   {  1,   1,   1}, { 5,  5, 10}}, // Carries or Rides-Memory Training
    {27, "ABCD", {  5,   5,   5}, { 5,  5, 10}}, // Opposites: Big/Small Objects
    {28, "ABCD", {  5,   5,   5}, { 5,  5, 10}}, // Opposites: Big/Small Animals
    {29, "ABCD", {  5,   5,   5}, { 5,  5, 10}}, // Opposites: Tall/Short Objects
    {30, "ABCD", {  5,   5,   5}, { 5,  5, 10}}, // Opposites: Tall/Short Animals
    {31, "ABCD", {  5,   5,   5}, { 5,  5, 10}}, // Opposites: Long/Short Objects
    {32, "ABCD", {  5,   5,   5}, { 5,  5, 10}}, // Opposites: Thick/Thin Objects
    {33, "ABCD", {  5,   5,   5}, { 5,  5, 10}}, // Opposites: Wide/Narrow Objects
    {34, "ABCD", {  5,   5,   5}, { 5,  5, 10}}, // Opposites: Happy/Sad
    {35, "ABCD", {  5,   5,   5}, { 5,  5, 10}}, // Opposites: Young/Old
    {36, "ABCD", {  5,   5,   5}, { 5,  5, 10}}, // Opposites: Empty/Full
    {37, "ABCD", {  5,   5,   5}, { 5,  5, 10}}, // Opposites: Fast/Slow Animals
    {38, "ABCD", {  5,   5,   5}, { 5,  5, 10}}, // Opposites: Fast/Slow Vehicles
    {39, "CD",   {  1,   1,   1}, { 5,  5, 10}}, // Three-Number Mental Math Exercises
    {40, "CD",   {  1,   1,   1}, { 5,  5, 10}}, // Mathematical Order of Operations
    {41, "",     {  1,   1,   1}, { 5,  5, 10}}, // Math Comparison: More, Less, & Equal
    {42, "",     {top, top, top}, { 5,  5, 10}}, // Reading Game
    {43, "",     {top, top, top}, { 5,  5, 10}}, // Writing Game
    {44, "CD",   {top, top, top}, { 5,  5, 10}}, // Read and Compare Animals: Big/Small
    {45, "D",    {top, top, top}, { 5,  5, 10}}, // Read and Compare Animals: Tall/Short
    {46, "D",    {top, top, top}, { 5,  5, 10}}, // Read and Compare Animals: Fast/Slow
    {47, "D",    {top, top, top}, { 5,  5, 10}}, // Read and Compare Vehicles: Fast/Slow
    {48, "",     {top, top, top}, {10, 10, 20}}, // Vocabulary builder: Animals
    {49, "",     {top, top, top}, {10, 10, 20}}, // Vocabulary builder: Colors
    {50, "",     {top, top, top}, {10, 10, 20}}, // Vocabulary builder: Family
    {51, "",     {top, top, top}, {10, 10, 20}}, // Vocabulary builder: Home and Playground
    {52, "",     {  1,   1,   1}, { 5,  5, 10}}, // Sort Everyday Objects
    {53, "",     {  1,   1,   1}, { 5,  5, 10}}, // Sort Animals
    {54, "ABC",  {  1,   1,   1}, { 5,  5, 10}}, // Sort Insects
    {55, "",     {  1,   1,   1}, { 5,  5, 10}}, // Sort Elephants
    {56, "",     {  1,   1,   1}, { 5,  5, 10}}, // Sort Trains
    {57, "",     {  1,   1,   1}, { 5,  5, 10}}, // Sort Butterflies
    {58, "",     {  1,   1,   1}, { 5,  5, 10}}, // Sort Prepositions: On top of/Under
    {59, "ABC",  {  1,   1,   1}, { 5,  5, 10}}, // Sort Prepositions: In front of/Behind
    {60, "ABCD", {  1,   1,   1}, { 5,  5, 10}}, // Continue the Pattern of Colors
    {61, "BCD",  {  1,   1,   1}, { 5,  5, 10}}, // Continue the Pattern of Animals
    {62, "BCD",  {  1,   1,   1}, { 5,  5, 10}}, // Continue the Pattern of Insects
    {63, "BCD",  {  1,   1,   1}, { 5,  5, 10}}, // Continue the Pattern of Objects
    {64, "BCD",  {  1,   1,   1}, { 5,  5, 10}}, // Continue the Pattern of Cars
    {65, "BCD",  {  1,   1,   1}, { 5,  5, 10}}, // Continue the Pattern of Elephants
    {66, "BCD",  {  1,   1,   1}, { 5,  5, 10}}, // Continue the Pattern of Trains
    {67, "BCD",  {  1,   1,   1}, { 5,  5, 10}}, // Continue the Pattern of Butterflies
    {68, "BCD",  {  1,   1,   1}, { 5,  5, 10}}, // Fairytale: Giant Carrot
    {69, "BCD",  {  1,   1,   1}, { 5,  5, 10}}, // Fairytale: Animals are pulling the cart
    {70, "CD",   {  1,   1,   1}, { 5,  5, 10}}, // Push/Pull: Family
    {71, "CD",   {  1,   1,   1}, { 5,  5, 10}}, // Push/Pull: Animals
    {72, "CD",   {  1,   1,   1}, { 5,  5, 10}}, // Logic with negation: Colors
    {73, "CD",   {  1,   1,   1}, { 5,  5, 10}}, // Logic with negation: Animals
    {74, "CD",   {  1,   1,   1}, { 5,  5, 10}}, // Logic with negation: Family
    {75, "CD",   {  1,   1,   1}, { 5,  5, 10}}, // Logic with negation: Home and Playground
    {76, "",     {  1,   1,   1}, {10, 15, 20}}, // Vocabulary builder: Animals2
    {77, "",     {  1,   1,   1}, {10, 15, 20}}, // Vocabulary builder: Vehicles and Office
    {78, "",     {  1,   1,   1}, {10, 15, 20}}, // Vocabulary builder: Food and Kitchen
}};
// clang-format on

struct ArithmeticStart {
    StartSet set;
    int level; // the first of one of the game's blocks of levels
};

constexpr int arithmeticGame = 12;
// For the skills 1 to 10.
// clang-format off
constexpr std::array<ArithmeticStart, 10> arithmeticStarts = {{
    {A, 1}, {B, 35}, {B, 73}, {C, 103}, {C, 159}, {D, 224}, {D, 249}, {D, 259}, {D, 275}, {D, 320},
}};
// clang-format on

const Key<QString> registrationError{"error1"};

void raiseTo(Student student, const StudentKey<int>& key, int least)
{
    if (!student.has(key) || student.get(key) < least)
        student.set(key, least);
}

void startGame(Student student, const GameStart& start, StartSet set)
{
    const Game& game = catalogue()[start.game];
    const int rank = int(set) - int(A);
    const int column = std::min(rank, 2);

    const Selection before = student.get(keys::selection(game));
    const bool inSet = start.selectedBy.find(char('A' + rank)) != std::string_view::npos;
    const bool selected = before == Selection::Selected || (inSet && before != Selection::Retired);
    student.set(keys::selection(game), selected ? Selection::Selected : Selection::NotSelected);

    raiseTo(student, keys::level(game), std::min(start.level[column], game.maxLevel));
    raiseTo(student, keys::puzzlesPerVisit(game), start.puzzles[column]);
}

} // namespace

void applyStartSet(Student student, StartSet set)
{
    student.preferences().transact([&] {
        raiseTo(student, keys::gamesBeforePlay, set == A ? 8 : maxGamesInPath);
        for (const GameStart& start : gameStarts)
            startGame(student, start, set);
        student.set(keys::startSet, set);
    });
}

StartSet startSetOfDifficulty(int choice)
{
    return choice == 1 ? C : choice == 2 ? B : A;
}

std::optional<int> difficultyOfStartSet(StartSet set)
{
    switch (set) {
    case C:
    case D: return 1; // the arithmetic start's hardest set: the choice nearest to it
    case B: return 2;
    case A: return 3;
    default: return std::nullopt;
    }
}

void startByDifficulty(Student student)
{
    applyStartSet(student, startSetOfDifficulty(student.preferences().get(keys::startingDifficulty)));
}

void startByAge(Student student, const QDateTime& now)
{
    const int years = student.age(now).years();
    applyStartSet(student, years < 5 ? A : years < 7 ? B : C);
}

void startByArithmeticSkill(Student student)
{
    Preferences& preferences = student.preferences();
    const int skill = preferences.get(keys::arithmeticSkill);
    preferences.transact([&] {
        if (skill < 1 || skill > int(arithmeticStarts.size())) {
            qCWarning(logApp) << "No start set for the arithmetic skill" << skill;
            applyStartSet(student, A);
            preferences.set(registrationError,
                            "Error: the initial setting is outside of acceptable range: numInList=" +
                                QString::number(skill));
            return;
        }
        const ArithmeticStart& start = arithmeticStarts[skill - 1];
        applyStartSet(student, start.set);
        student.set(keys::level(catalogue()[arithmeticGame]), start.level);
    });
}

} // namespace oskelund
