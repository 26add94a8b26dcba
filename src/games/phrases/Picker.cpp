/*
 * Chooses the pictures for a puzzle by turning features into conditions on the picture table, then
 * lays them out as pieces. pickPictures draws the answer first and then one decoy at a time,
 * because the conditions for a decoy are built from the rows drawn before it. offer keeps that
 * order and shuffles just the places, so callers can find the answer at the front.
 */
#include "games/phrases/Picker.h"

#include "games/Placement.h"
#include "support/Error.h"
#include "support/Log.h"

namespace oskelund::phrases {
namespace {

using enum PictureCondition::Comparison;
using Conditions = std::vector<PictureCondition>;

// The order is shared: it indexes the categories of a row and the values in answerConditions, and
// 1 << column must match the bits of Difference.
enum Column { NounColumn, SizeColumn, ColourColumn, CountColumn };
constexpr std::array columns = {NounColumn, SizeColumn, ColourColumn, CountColumn};

Conditions answerConditions(Features wanted)
{
    // The table counts objects from 0 but Features from 1, so three objects are stored as 2;
    // featuresOf adds the one back.
    const std::array values = {wanted.noun, wanted.size, wanted.colour,
                               wanted.count == anyValue ? anyValue : wanted.count - 1};
    Conditions conditions;
    for (const Column column : columns) {
        if (values[column] != anyValue)
            conditions.push_back({column, Equal, values[column]});
        else if (column != NounColumn)
            conditions.push_back({column, Different, 0});
    }
    return conditions;
}

// `earlier` is the answer and the decoys drawn so far.
Conditions decoyConditions(Differences differences, const std::vector<PictureRow>& earlier)
{
    Conditions conditions;
    for (const Column column : columns) {
        // For OtherColour, 4, just 1 << ColourColumn matches: noun, size and count must equal the
        // answer's, while the colour must differ from the answer's and from those of earlier
        // decoys.
        const bool differs = differences & (1 << column);
        conditions.push_back({column, differs ? Different : Equal, earlier.front().categories[column]});

        // There are only three sizes and three counts, too few to tell a fourth picture from all others.
        const bool exhausted =
            std::ssize(earlier) >= sizeCount && (column == SizeColumn || column == CountColumn);
        for (std::size_t decoy = 1; differs && !exhausted && decoy < earlier.size(); ++decoy)
            conditions.push_back({column, Different, earlier[decoy].categories[column]});
    }
    return conditions;
}

} // namespace

std::vector<PictureRow> pickPictures(Features wanted, const std::vector<Differences>& decoys, int nouns,
                                     Random& random, const PictureDatabase& pictures)
{
    const auto pick = [&](Conditions conditions) {
        conditions.push_back({NounColumn, AtMost, nouns - 1});
        return pickRow(PictureTable::Lang, conditions, random, pictures);
    };

    std::vector<PictureRow> picked{pick(answerConditions(wanted))};
    for (const Differences differences : decoys) {
        Conditions conditions = decoyConditions(differences, picked);
        // Medium is neither small nor large until there is a third picture to compare.
        if (wanted.size == anyValue && decoys.size() == 1)
            conditions.push_back({SizeColumn, Different, Medium});
        // Differing from the answer would still let a grey decoy through, though the answer itself
        // was drawn from the other colours.
        if (wanted.colour == anyValue)
            conditions.push_back({ColourColumn, Different, grey});
        picked.push_back(pick(conditions));
    }
    return picked;
}

Features featuresOf(const PictureRow& picture)
{
    const auto& categories = picture.categories;
    return {categories[NounColumn], categories[SizeColumn], categories[ColourColumn],
            categories[CountColumn] + 1};
}

QSize pictureSize(Features features, const PictureDatabase& pictures)
{
    constexpr QSize guess(250, 250);
    const QString name = pictureName(features);
    const auto size = pictures.size(PictureTable::Lang, imageFile(name));
    if (!size)
        qCWarning(logApp) << "The picture database has no size for" << name;
    return size.value_or(guess);
}

std::vector<Piece> offer(const std::vector<PictureRow>& picked, const Choices& choices, double scale,
                         Random& random)
{
    // A copy, so that shuffling leaves the shared table as it was. One to four pictures have a
    // row; with none, the index wraps round and at() throws.
    std::vector<QPointF> centres = choices.at(picked.size() - 1);
    random.shuffle(centres);
    std::vector<Piece> pieces;
    pieces.reserve(picked.size());
    for (const PictureRow& picture : picked)
        pieces.push_back({picture.file, centredAt(centres[pieces.size()], picture.size, scale), scale});
    return pieces;
}

PictureRow pickRow(PictureTable table, const Conditions& conditions, Random& random,
                   const PictureDatabase& pictures)
{
    const std::vector<PictureRow> rows = pictures.select(table, conditions);
    if (rows.empty())
        throw Error("No picture of the table \"" + tableName(table) + "\" fits the puzzle");
    return random.pick(rows);
}

} // namespace oskelund::phrases
