/*
 * Builds the puzzles in which an object has to be put on, under, in front of or behind a piece of
 * furniture. generate picks the objects and the furniture for the level, chooses the preposition
 * and lets a Room set out furniture and baskets; the same phrase drives the spoken instruction, so
 * picture and sentence agree. Two lists carry meaning in their first entry: the answer among the
 * objects and the named piece among the furniture. The Room must be furnished with the named piece
 * before aim can give the answer its target.
 */
#include "games/phrases/Prepositions.h"

#include "games/Placement.h"
#include "games/phrases/PrepositionSpeech.h"

namespace oskelund::phrases {
namespace {

using enum PictureCondition::Comparison;

enum FurnitureColumn { KindColumn, ColourColumn };

// The piece that the instruction names comes first.
std::vector<PictureRow> pickFurniture(FurnitureRule rule, Random& random, const PictureDatabase& pictures)
{
    const bool byColour = rule.second == FurnitureRule::OtherColour;
    const PictureCondition kind = rule.noun == anyValue ? PictureCondition{KindColumn, AtLeast, Table}
                                                        : PictureCondition{KindColumn, Equal, rule.noun};
    const PictureRow named = pickRow(
        PictureTable::Prep, {kind, {ColourColumn, byColour ? Different : Equal, grey}}, random, pictures);
    if (rule.second == FurnitureRule::None)
        return {named};
    // The other piece differs in one respect: by colour it is the same kind in another colour,
    // otherwise another kind in the same grey.
    return {named, pickRow(PictureTable::Prep,
                           {kind,
                            {KindColumn, byColour ? Equal : Different, named.categories[KindColumn]},
                            {ColourColumn, byColour ? Different : Equal, named.categories[ColourColumn]}},
                           random, pictures)};
}

// The furniture with its shadows and baskets, from back to front.
class Room {
public:
    Room(int preposition, int basketCount, double scale)
        : m_preposition(preposition), m_basketCount(basketCount), m_scale(scale)
    {
    }

    void furnish(const PictureRow& furniture, double left, bool named)
    {
        // Table is the first furniture noun and takes row 0; a portable noun would give a negative
        // index and make at() throw.
        const FurniturePlaces& places = furniturePlaces.at(furniture.categories[KindColumn] - Table);
        // The corner is scaled but the shift is not: at 0.7 the table's {94, 482} becomes {65.8,
        // 337.4}, and `left` then moves it by a full half of the stage.
        const auto onStage = [&](QPointF corner) { return corner * m_scale + QPointF(left, 0); };
        const auto basket = [&](Preposition preposition) {
            if (showsBasket(preposition))
                addBasket(onStage(places.baskets[preposition]), named && preposition == m_preposition);
        };
        // The order of these calls is the order of depth: what is added later lies further
        // forward, so the baskets under and behind come before the furniture.
        m_fixed.push_back({furniture.shadow, onStage(places.shadow), m_scale});
        basket(Under);
        basket(Behind);
        // The seat of a couch or bed comes down below the top of the basket under it, and would hide
        // most of a dog put there: what is put under a piece of furniture lies just in front of it.
        using enum FixedPicture::Role;
        // The room gets one Holder: the named furniture for Under, otherwise the answer's basket
        // in addBasket.
        const bool holdsAnswer = named && m_preposition == Under;
        m_fixed.push_back({furniture.file, onStage(places.furniture), m_scale, holdsAnswer ? Holder : Plain});
        basket(On);
        basket(InFront);
    }

    const std::vector<FixedPicture>& fixed() const { return m_fixed; }

    void aim(Piece& piece, const PictureRow& object) const
    {
        const QSizeF basket = QSizeF(basketSize) * globalScale * m_scale;
        const QPointF fraction = displacement(featuresOf(object));
        // For noun 0 in medium size, the centre lies 0.55 * 163 = 89.65 across and 0.01 * 113 =
        // 1.13 down from the basket's corner, before the scales are applied.
        const QPointF centre =
            m_answer + QPointF(fraction.x() * basket.width(), fraction.y() * basket.height());
        piece.target = centredAt(centre, object.size, piece.scale);
        for (const QPointF corner : m_otherBaskets)
            piece.wrongPlaces.push_back(corner - QPointF(0, basket.height() / 2));
    }

    // The fewer baskets there are, the less exact a drop needs to be.
    double targetScale() const { return m_otherBaskets.empty() ? 4 : m_otherBaskets.size() == 1 ? 1 : 0.8; }

private:
    // Two baskets are the pair of opposites that holds the answer.
    bool showsBasket(int preposition) const
    {
        // Whole division groups the prepositions: a count of 1 shows just the one asked for, 2
        // shows {0, 1} or {2, 3}, and 4 shows all. A count of 3 would part in front from behind,
        // and 0 would divide by zero.
        return preposition / m_basketCount == m_preposition / m_basketCount;
    }

    void addBasket(QPointF corner, bool isAnswer)
    {
        using enum FixedPicture::Role;
        const bool holds = isAnswer && m_preposition != Under;
        m_fixed.push_back({imageFile(basketPicture), corner, m_scale, holds ? Holder : Plain});
        if (isAnswer)
            m_answer = corner;
        else
            m_otherBaskets.push_back(corner);
    }

    int m_preposition;
    int m_basketCount;
    double m_scale;
    std::vector<FixedPicture> m_fixed;
    QPointF m_answer;
    std::vector<QPointF> m_otherBaskets;
};

Room furnishedRoom(const std::vector<PictureRow>& furniture, int preposition, int basketCount, Random& random)
{
    const bool paired = furniture.size() == 2;
    Room room(preposition, basketCount, paired ? pairedFurnitureScale : 1);
    const double middle = stageSize.width() / 2.0;
    const bool namedOnRight = paired && random.coin();
    room.furnish(furniture.front(), namedOnRight ? middle : 0, true);
    if (paired)
        room.furnish(furniture.back(), namedOnRight ? 0 : middle, false);
    return room;
}

} // namespace

Puzzle Prepositions::generate(const PuzzleContext& context, Random& random, const PictureDatabase& pictures)
{
    const PrepositionLevel& level = prepositionLevel(context.level);
    const bool namesSize = mentions(level.structure, Word::Size);
    // Medium and grey have no word, so they stand for a size or colour that the sentence leaves
    // out.
    const Features wanted{anyValue, namesSize ? anyValue : Medium,
                          mentions(level.structure, Word::Colour) ? anyValue : grey};
    const std::vector<PictureRow> objects =
        pickPictures(wanted, level.decoys, portableNounCount, random, pictures);
    const std::vector<PictureRow> furniture = pickFurniture(level.furniture, random, pictures);
    const Phrase phrase{.language = context.language,
                        .mood = Mood::Putting,
                        .object = featuresOf(objects.front()),
                        .preposition = choosePreposition(level.preposition, context.puzzleNumber, random),
                        .placeNoun = furniture.front().categories[KindColumn],
                        .placeColour = furniture.front().categories[ColourColumn]};

    const Room room = furnishedRoom(furniture, phrase.preposition, level.basketCount, random);
    const bool paired = furniture.size() == 2;
    const double scale = paired ? 0.49 : namesSize ? 0.65 : 0.7;
    Puzzle puzzle{.background = imageFile(paired ? pairedFurnitureBackground : furnitureBackground),
                  .fixed = room.fixed(),
                  .pieces =
                      offer(objects, paired ? choicesBelowFurniture : choicesBesideFurniture, scale, random)};
    // The answer is still in front, since offer shuffles places and not pictures. This has to
    // follow offer, which sets the scale that aim reads from the piece.
    room.aim(puzzle.pieces.front(), objects.front());
    for (Piece& piece : puzzle.pieces)
        piece.targetScale = room.targetScale();

    const bool placeFirst = level.variesOrder && context.puzzleNumber % 3 == 0;
    puzzle.instruction = words(prepositionSpeech(level.structure, phrase, placeFirst));
    return puzzle;
}

// Only AnyOfPair stores its result, which the object then remembers from one puzzle to the next;
// the other kinds leave it alone.
int Prepositions::choosePreposition(PrepositionRule rule, int puzzleNumber, Random& random)
{
    switch (rule.kind) {
    case PrepositionRule::Fixed: return rule.first;
    case PrepositionRule::PairInTurn: return rule.first + puzzleNumber % 2;
    case PrepositionRule::AnyOfPair:
        m_previousPreposition = random.betweenAvoiding(rule.first, rule.first + 1, m_previousPreposition);
        return m_previousPreposition;
    case PrepositionRule::AnyOfAll: break;
    }
    return random.below(prepositionCount);
}

} // namespace oskelund::phrases
