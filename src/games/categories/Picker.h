#pragma once

#include "storage/PictureDatabase.h"
#include "support/Random.h"

#include <span>
#include <string_view>

namespace oskelund::categories {

// How a picture relates to those drawn before it, of which the first is the model. One sign per category:
//
//   ?     any value            =     as the model
//   0-9   this value           x     unlike the model
//   a, b  as the first or the second picture after the model
//   n     new: unlike the model and every picture after it
//
// Blanks only help the eye. Categories beyond the rule's end are free.
using Rule = std::string_view;

// Tables of things made of two parts hold both kinds of part beside the wholes.
inline constexpr int partType = 1;
inline constexpr int wholeType = 2;
// Second parts count their attributes from here; first parts stay below.
inline constexpr int secondPartBase = 5;

// Draws pictures at random from one table. Throws Error when none fits.
class Picker {
public:
    Picker(const PictureDatabase& pictures, PictureTable table, Random& random);

    Picker firstParts() const;
    Picker secondParts() const;
    Picker wholes() const;
    // Draws only from the pictures that also meet `condition`.
    Picker where(PictureCondition condition) const;

    PictureRow pick(Rule rule = "", std::span<const PictureRow> earlier = {}) const;
    PictureRow pick(Rule rule, const PictureRow& model) const { return pick(rule, {&model, 1}); }
    // The answer, followed by one decoy per rule.
    std::vector<PictureRow> withDecoys(const PictureRow& answer, std::span<const Rule> rules) const;
    // The whole whose categories are the leading `partCategories` of one part and then of the other.
    PictureRow wholeOf(const PictureRow& first, const PictureRow& second, int partCategories) const;

private:
    const PictureDatabase& m_pictures;
    PictureTable m_table;
    Random& m_random;
    std::vector<PictureCondition> m_conditions;
};

} // namespace oskelund::categories
