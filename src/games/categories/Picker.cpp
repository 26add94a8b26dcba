/*
 * Turns the signs of a rule into conditions on picture categories and draws one at random from the
 * pictures that meet them all. A narrowed picker is a copy with one more condition, so conditions
 * add up along a chain of calls and the picker it came from stays as it was. The copies share one
 * database and one random source.
 */
#include "games/categories/Picker.h"

#include "support/Error.h"

namespace oskelund::categories {
namespace {

using enum PictureCondition::Comparison;

// The list of earlier pictures must be long enough for the sign: one for = and x, two for a, three
// for b. With an empty list n adds no condition. A sign without a case is read as a digit, so 5
// demands the value 5.
void addConditions(std::vector<PictureCondition>& conditions, int category, char sign,
                   std::span<const PictureRow> earlier)
{
    const auto compare = [&](PictureCondition::Comparison comparison, const PictureRow& other) {
        conditions.push_back({category, comparison, other.categories[category]});
    };
    switch (sign) {
    case '?': break;
    case '=': compare(Equal, earlier[0]); break;
    case 'x': compare(Different, earlier[0]); break;
    case 'a': compare(Equal, earlier[1]); break;
    case 'b': compare(Equal, earlier[2]); break;
    case 'n':
        for (const PictureRow& other : earlier)
            compare(Different, other);
        break;
    default: conditions.push_back({category, Equal, sign - '0'});
    }
}

} // namespace

Picker::Picker(const PictureDatabase& pictures, PictureTable table, Random& random)
    : m_pictures(pictures), m_table(table), m_random(random)
{
}

Picker Picker::firstParts() const
{
    // Both kinds of part have the same type, so category 0 tells them apart: up to 4 is a first
    // part, from 5 on a second.
    return where({PictureCondition::typeColumn, Equal, partType}).where({0, AtMost, secondPartBase - 1});
}

Picker Picker::secondParts() const
{
    return where({PictureCondition::typeColumn, Equal, partType}).where({0, AtLeast, secondPartBase});
}

Picker Picker::wholes() const
{
    return where({PictureCondition::typeColumn, Equal, wholeType});
}

Picker Picker::where(PictureCondition condition) const
{
    Picker narrowed = *this;
    narrowed.m_conditions.push_back(condition);
    return narrowed;
}

PictureRow Picker::pick(Rule rule, std::span<const PictureRow> earlier) const
{
    std::vector<PictureCondition> conditions = m_conditions;
    int category = 0;
    for (const char sign : rule) {
        // A blank uses up no category: in ==x === the x falls on category 2 and the last sign on
        // category 5.
        if (sign != ' ')
            addConditions(conditions, category++, sign, earlier);
    }

    const std::vector<PictureRow> rows = m_pictures.select(m_table, conditions);
    if (rows.empty())
        throw Error(QString("No picture in table \"%1\" fits the puzzle").arg(tableName(m_table)));
    return m_random.pick(rows);
}

std::vector<PictureRow> Picker::withDecoys(const PictureRow& answer, std::span<const Rule> rules) const
{
    // Grows while it is used, so each rule sees the answer and the decoys before its own.
    std::vector<PictureRow> drawn{answer};
    for (const Rule rule : rules)
        drawn.push_back(pick(rule, drawn));
    return drawn;
}

PictureRow Picker::wholeOf(const PictureRow& first, const PictureRow& second, int partCategories) const
{
    // A picker already narrowed to parts would find nothing here, as its type condition stays in
    // force. With three categories a part, category 1 of the second part is matched against
    // category 4 of the whole.
    Picker whole = wholes();
    for (int category = 0; category < partCategories; ++category) {
        whole.m_conditions.push_back({category, Equal, first.categories[category]});
        whole.m_conditions.push_back({partCategories + category, Equal, second.categories[category]});
    }
    return whole.pick();
}

} // namespace oskelund::categories
