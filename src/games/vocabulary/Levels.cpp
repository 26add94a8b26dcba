/*
 * Builds each game's list of levels by appending to a vector, where a level's number is its index
 * plus one. addWord appends four levels with a word spoken alone, addSentences four of one
 * exercise type, and the public functions chain them as the learned count rises. The order of
 * calls is therefore the numbering: adding or dropping a group shifts all later levels, and the
 * numbers passed to levelNumber must follow. Entries count from 0 but learned counts words, so the
 * newest word is entry learned - 1.
 */
#include "games/vocabulary/Levels.h"

#include <algorithm>
#include <array>

// Levels come in fours. A new word is first heard alone among more and more pictures, and from the sixth
// word or so the next four levels use it in sentences.

namespace oskelund::vocabulary {
namespace {

using Counts = std::array<int, 4>;

constexpr Counts one = {1, 1, 1, 1};
constexpr Counts four = {4, 4, 4, 4};
constexpr Counts five = {5, 5, 5, 5};
constexpr Counts oneToFour = {1, 2, 3, 4};
constexpr Counts twoToFive = {2, 3, 4, 5};

constexpr Turn only(int entry)
{
    return {.first = entry};
}

// Both ends are included: cycle(1, 3) starts at entry 1 and has a length of 3, for entries 1, 2
// and 3.
constexpr Turn cycle(int first, int last)
{
    return {.first = first, .cycle = last - first + 1};
}

// redrawWindow is left out, so its default copies this window; a different value has to be set
// afterwards, as vehicleLevels does.
constexpr Turn recent(int window)
{
    return {.window = window};
}

void addWord(Levels& levels, int learned, const std::array<Turn, 4>& turns, Counts pieces = oneToFour)
{
    for (size_t i = 0; i < turns.size(); ++i)
        levels.push_back({.learned = learned, .pieces = pieces[i], .turn = turns[i]});
}

// The new word, then any of the `window` newest, and among four pictures any of the `wideWindow` newest.
void addWord(Levels& levels, int learned, int window, int wideWindow, Counts pieces = oneToFour)
{
    addWord(levels, learned, {only(learned - 1), recent(window), recent(window), recent(wideWindow)}, pieces);
}

void addSentences(Levels& levels, int learned, int exerciseType, Counts pieces, Counts places = five)
{
    for (size_t i = 0; i < pieces.size(); ++i)
        levels.push_back({learned, exerciseType, pieces[i], places[i]});
}

// Numbers start at 1, and at() throws for one outside the list. The level must already have been
// appended.
Level& levelNumber(Levels& levels, int number)
{
    return levels.at(number - 1);
}

bool isOneOf(int number, std::initializer_list<int> numbers)
{
    return std::ranges::count(numbers, number) > 0;
}

// How far back the fourth level of a word reaches.
int wideWindow(int learned)
{
    // Gives 6 for 6, 7 for 7, 6 for 8, 7 for 9 to 11 and 10 from 12 on, so the window never
    // exceeds the words learned.
    return isOneOf(learned, {6, 8}) ? 6 : learned < 12 ? 7 : 10;
}

void addFourthAndFifthWords(Levels& levels)
{
    addWord(levels, 4, {only(3), cycle(2, 3), cycle(1, 3), cycle(0, 3)});
    addWord(levels, 5, {only(4), cycle(3, 4), cycle(2, 4), cycle(0, 4)});
}

Levels firstFiveWords()
{
    Levels levels;
    addWord(levels, 2, {only(1), cycle(0, 1), cycle(0, 1), cycle(0, 1)});
    addWord(levels, 3, {only(2), cycle(1, 2), cycle(0, 2), cycle(0, 2)});
    addFourthAndFifthWords(levels);
    return levels;
}

// What vehicles and food have in common.
Levels thingLevels(int lastWord, Counts earlyPlaces)
{
    Levels levels;
    addWord(levels, 2, {only(0), only(1), cycle(0, 1), cycle(0, 1)}, {1, 1, 2, 3});
    // Level 5 asks for the first two words again, now among four pictures; the third word is first
    // spoken in level 6.
    addWord(levels, 3, {cycle(0, 1), only(2), cycle(0, 2), cycle(0, 2)}, {4, 1, 2, 3});
    addFourthAndFifthWords(levels);
    for (const int learned : {6, 7}) {
        addWord(levels, learned, learned, learned);
        addSentences(levels, learned, learned == 6 ? 1 : 2, one, earlyPlaces);
    }
    // The first 32 levels are filled by now and each further word takes eight, so word n starts at
    // level 33 + 8 * (n - 8). The level numbers in vehicleLevels and foodLevels rest on this.
    for (int learned = 8; learned <= lastWord; ++learned) {
        // Apart from the four words listed, even words get type 3 and odd ones type 4.
        const int exerciseType = isOneOf(learned, {16, 22, 28, 32}) ? 5 : 3 + learned % 2;
        addWord(levels, learned, 5, wideWindow(learned));
        addSentences(levels, learned, exerciseType, oneToFour, learned == 8 ? earlyPlaces : five);
    }
    addSentences(levels, lastWord, 5, oneToFour);
    return levels;
}

} // namespace

Levels animalLevels()
{
    Levels levels = firstFiveWords();
    int learned = 6;
    // Fifteen types for words 6 to 20. Type 3 first comes with word 14, when its pools of the ten
    // newest animals can be filled.
    for (const int exerciseType : {1, 2, 1, 2, 1, 2, 1, 2, 3, 4, 5, 4, 3, 4, 3}) {
        addWord(levels, learned, learned == 6 ? 6 : 5, wideWindow(learned));
        addSentences(levels, learned, exerciseType, exerciseType <= 2 ? one : oneToFour,
                     learned < 10 ? Counts{1, 2, 3, 5} : five);
        ++learned;
    }
    addSentences(levels, 20, 5, four);
    // Word 7 takes levels 25 to 28 alone; its second level shows one picture instead of two.
    levelNumber(levels, 26).pieces = 1;
    return levels;
}

Levels moreAnimalLevels()
{
    Levels levels;
    // Goes on in the list of animals where animalLevels ends, at 20 words. Odd words get type 3
    // and even ones type 4, apart from the three with type 5; types 1 and 2 have empty rows in
    // this course.
    for (int learned = 21; learned <= 52; ++learned) {
        addWord(levels, learned, 5, 10);
        addSentences(levels, learned, isOneOf(learned, {27, 33, 45}) ? 5 : 4 - learned % 2, oneToFour);
    }
    addSentences(levels, 52, 5, oneToFour);
    return levels;
}

Levels colourLevels()
{
    Levels levels = firstFiveWords();
    addWord(levels, 6, 6, 6);
    addSentences(levels, 6, 1, one);
    addWord(levels, 7, 7, 7);
    addSentences(levels, 7, 2, one);
    addWord(levels, 8, 8, 8);
    addSentences(levels, 8, 1, one);
    addSentences(levels, 8, 2, one);
    addSentences(levels, 8, 3, oneToFour);
    addSentences(levels, 8, 4, oneToFour);
    addSentences(levels, 8, 3, four);
    addSentences(levels, 8, 3, four);
    return levels;
}

Levels familyLevels()
{
    constexpr Counts three = {3, 3, 3, 3};
    constexpr Counts slowStart = {1, 1, 3, 4};
    Levels levels;
    addWord(levels, 2, {only(0), only(1), cycle(0, 1), cycle(0, 1)}, {1, 1, 2, 3});
    addSentences(levels, 2, 1, one);
    addWord(levels, 3, {only(2), cycle(1, 2), cycle(0, 2), cycle(0, 1)});
    // Type 2 takes a ball to a learned relative, so there cannot be more places than words: three
    // here, four with the fourth word.
    addSentences(levels, 3, 2, one, three);
    addSentences(levels, 3, 1, one);
    addSentences(levels, 3, 2, one, three);
    addWord(levels, 4, {only(3), cycle(2, 3), cycle(1, 3), cycle(0, 3)});
    addSentences(levels, 4, 2, one, four);
    addWord(levels, 5, {only(4), recent(5), recent(5), cycle(0, 4)}, slowStart);
    addSentences(levels, 5, 1, one);
    for (int learned = 6; learned <= 18; ++learned) {
        addWord(levels, learned, learned, learned, slowStart);
        addSentences(levels, learned, 3 + learned % 2, learned <= 8 ? oneToFour : four);
    }
    // These are the last two sentence levels of word 18, which as an even word got type 3 for all
    // four.
    for (const int number : {143, 144})
        levelNumber(levels, number).exerciseType = 4;
    // The game ends with the family proper, without the occupations.
    for (const int exerciseType : {4, 4, 3, 3, 4, 4})
        levels.push_back({11, exerciseType, 4, 5});
    return levels;
}

Levels homeLevels()
{
    Levels levels;
    // Starts at six words because the places are drawn from the learned ones, and Range::Places
    // then still leaves five.
    addWord(levels, 6, 6, 6);
    addSentences(levels, 6, 1, one);
    addWord(levels, 7, 7, 7);
    addSentences(levels, 7, 2, one);
    addWord(levels, 8, 8, 8);
    addSentences(levels, 8, 3, oneToFour);
    addWord(levels, 9, 9, 9);
    addSentences(levels, 9, 4, four);
    addWord(levels, 10, 10, 10);
    for (const int exerciseType : {3, 4, 3, 4})
        addSentences(levels, 10, exerciseType, four);
    return levels;
}

Levels vehicleLevels()
{
    Levels levels = thingLevels(36, twoToFive);
    // The second level of word 8, which starts at level 33; its window stays 5.
    levelNumber(levels, 34).turn.redrawWindow = 6;
    // Word 32 starts at 33 + 8 * 24 = 225, so this is its second level, with one picture instead
    // of two.
    levelNumber(levels, 226).pieces = 1;
    return levels;
}

Levels foodLevels()
{
    Levels levels = thingLevels(42, five);
    // The fourth levels of words 12 to 17, where wideWindow gave 10. Assigning a whole Turn sets
    // redrawWindow to 8 as well.
    for (const int number : {68, 76, 84, 92, 100, 108})
        levelNumber(levels, number).turn = recent(8);
    return levels;
}

} // namespace oskelund::vocabulary
