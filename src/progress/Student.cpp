/*
 * Maps one person's data onto the shared preferences by putting the student's prefix before the
 * key names. Levels and puzzle counts that are out of range are corrected as they are read, while
 * the stored value stays as it is. The word counts build on the corrected level, so they too hold
 * up against odd stored values.
 */
#include "progress/Student.h"

#include <algorithm>

namespace oskelund {
namespace {

constexpr int animalsGame = 48;
constexpr int familyGame = 50;

constexpr int wordsKnownAtFirst = 5;
// The levels that each add one word.
constexpr std::array newAnimalLevels = {17, 21, 33, 41, 49, 57, 65, 73, 81, 89, 105, 113, 121};
constexpr std::array newFamilyLevels = {41, 49, 57, 65};

// Counts the levels in the list that are at or below `level`, which needs the list in ascending
// order. Animals at level 33 have passed 17, 21 and 33, so the result is 5 + 3 = 8 words.
int wordsLearned(const auto& newWordLevels, int level)
{
    return wordsKnownAtFirst + int(std::ranges::upper_bound(newWordLevels, level) - newWordLevels.begin());
}

} // namespace

bool isPossibleName(const QString& name)
{
    // The length is in UTF-16 units, so a character outside the basic plane counts as two.
    return name.size() <= maxNameLength && std::ranges::none_of(name, [](QChar c) {
               // Besides control characters: what breaks the line, and what turns the writing direction of
               // the text around it. The joiners that Persian names, among others, may need are kept.
               const char16_t u = c.unicode();
               return c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
                      c.category() == QChar::Separator_Paragraph || u == 0x061c || u == 0x200e ||
                      u == 0x200f || (u >= 0x202a && u <= 0x202e) || (u >= 0x2066 && u <= 0x2069);
           });
}

// A negative index becomes 0, the first student.
Student::Student(Preferences& preferences, int index)
    : m_preferences(&preferences), m_index(std::max(index, 0))
{
}

Student Student::current(Preferences& preferences)
{
    return {preferences, preferences.get(keys::currentStudent)};
}

QString Student::prefix() const
{
    // Student 3 stores under `student3_` followed by the key's name, the first student under the
    // bare name.
    return m_index == 0 ? QString() : "student" + QString::number(m_index) + '_';
}

int Student::increment(const StudentKey<int>& studentKey, int step)
{
    return m_preferences->increment(key(studentKey), step);
}

QString Student::name() const
{
    return m_preferences->get(keys::studentName(m_index));
}

Age Student::age(const QDateTime& now) const
{
    return {daysSince(get(keys::birthDate), now)};
}

int Student::level(const Game& game) const
{
    return std::clamp(get(keys::level(game)), 1, game.maxLevel);
}

int Student::puzzlesPerVisit(const Game& game) const
{
    const auto count = keys::puzzlesPerVisit(game);
    // A stored 0 gives the key's fallback, a stored 50 gives 20.
    return get(count) >= 1 ? std::min(get(count), maxPuzzlesPerVisit) : count.fallback;
}

std::vector<int> Student::games(Selection selection) const
{
    std::vector<int> indexes;
    for (const Game& game : catalogue()) {
        if (get(keys::selection(game)) == selection)
            indexes.push_back(game.index);
    }
    return indexes;
}

int Student::learnedAnimals() const
{
    return wordsLearned(newAnimalLevels, level(catalogue()[animalsGame]));
}

int Student::learnedFamily() const
{
    return wordsLearned(newFamilyLevels, level(catalogue()[familyGame]));
}

} // namespace oskelund
