/*
 * Turns a level's exercise into a puzzle for the reading game or the writing game. In both
 * generators literacyLevel() gives the row, the ExerciseSelector gives the phrase, its words and
 * the decoys, dealOf() places the cards, and dealCards() makes the pieces once files, size and
 * scale are final. The words come before the decoys in a deal, and the slots pair with them by
 * position. Each generator keeps its own selector, whose paired noun carries over from one puzzle
 * to the next, so one generator has to serve a run of puzzles.
 */
#include "games/literacy/Literacy.h"

#include "games/Gaps.h"
#include "games/literacy/Cards.h"
#include "games/literacy/Exercise.h"
#include "games/literacy/LiteracyLayout.h"
#include "games/phrases/Picker.h"

#include <algorithm>

namespace oskelund::literacy {
namespace {

using namespace phrases;

constexpr double movedPictureGapScale = 0.9;

struct Picture {
    QString file;
    QSize size;
};

Picture lookUp(Features features, const PictureDatabase& pictures)
{
    return {imageFile(pictureName(features)), pictureSize(features, pictures)};
}

bool readsRightToLeft(Language language)
{
    return language == Language::AR || language == Language::FA;
}

std::vector<FixedPicture> objectAlone(const Phrase& phrase, const LiteracyLayout& layout,
                                      const PictureDatabase& pictures)
{
    const Picture object = lookUp(phrase.object, pictures);
    // The scale goes into the position as well as the picture, since the centre has to hold for
    // the scaled size.
    return {{object.file, centredAt(layout.hintCentre, object.size, layout.hintScale), layout.hintScale}};
}

std::vector<FixedPicture> objectAtTable(const Phrase& phrase, const LiteracyLayout& layout,
                                        const PictureDatabase& pictures)
{
    const auto standing = [&](Features features, QPointF foot) {
        const Picture picture = lookUp(features, pictures);
        return FixedPicture{picture.file, standingAt(foot, picture.size, layout.hintScale), layout.hintScale};
    };
    const FixedPicture table = standing({Table, Large, phrase.placeColour}, layout.tableFoot);
    // The offset leads from the table's foot: in readingLayout, Behind gives (600 + 250, 650 -
    // 280) = (850, 370).
    const FixedPicture object =
        standing(phrase.object, layout.tableFoot + layout.objectOffsets[phrase.preposition]);
    // The rear picture comes first in the list, which nudgeRight() relies on.
    const bool tableHidesObject = phrase.preposition == Under || phrase.preposition == Behind;
    return tableHidesObject ? std::vector{object, table} : std::vector{table, object};
}

// The phrase's cards and the decoys, with the first word in the leftmost slot.
Deal dealOf(const Exercise& exercise, const LiteracyLayout& layout, Random& random)
{
    Deal deal{.size = wordCardSize};
    for (const QString& name : exercise.words + exercise.decoys)
        deal.files << wordCardFile(name, exercise.phrase.language);
    // Throws for a number of cards that the layout does not list, so words plus decoys of a level
    // row have to match one of its keys.
    deal.centres = layout.cardCentres.at(int(deal.files.size()));
    // Only the places are shuffled. The files keep their order, because the first of them belong
    // to the slots.
    random.shuffle(deal.centres);
    deal.slotFeet = layout.slotFeet.at(int(exercise.words.size()));
    return deal;
}

std::vector<FixedPicture> hint(const LiteracyLevel& level, const Phrase& phrase, const LiteracyLayout& layout,
                               const PictureDatabase& pictures)
{
    return mentions(level.structure, Word::Prep) ? objectAtTable(phrase, layout, pictures)
                                                 : objectAlone(phrase, layout, pictures);
}

// Moves the rear picture. The table follows an object that is behind it, which would else stand beside it.
void nudgeRight(std::vector<FixedPicture>& fixed, int preposition)
{
    constexpr QPointF nudge(100, 0);
    fixed.front().topLeft += nudge;
    // With Behind both pictures move by 100, so the object keeps its offset from the table.
    if (preposition == Behind)
        fixed.back().topLeft += nudge;
}

// The phrase is spoken, and its words are found among the cards.
class Reading : public Generator {
public:
    Puzzle generate(const PuzzleContext& context, Random& random, const PictureDatabase& pictures) override
    {
        const LiteracyLevel& level = literacyLevel(GameType::Reading, context.level, context.language);
        const Exercise exercise = m_selector.next(level, context.language, context.puzzleNumber, random);
        Puzzle puzzle{.background = imageFile(readingBackground), .instruction = words(exercise.words)};

        Deal deal = dealOf(exercise, readingLayout, random);
        deal.scale = readingCardScale(int(exercise.words.size()));
        deal.targetScale = 4;
        // The first word then takes the rightmost slot. The words themselves stay in reading order
        // for the instruction.
        if (readsRightToLeft(context.language))
            std::ranges::reverse(deal.slotFeet);

        // The word card is taken from the deal before the picture replaces it as the only file.
        // This needs a row with one word and no decoys, so that there is one centre and one slot.
        if (level.movesPicture) {
            puzzle.fixed = {{deal.files.front(), centredAt(readingLayout.hintCentre, wordCardSize)}};
            const Picture object = lookUp(exercise.phrase.object, pictures);
            deal.files = {object.file};
            deal.size = object.size;
            deal.scale = readingLayout.hintScale;
            puzzle.gaps = pictureGap.standingAt(deal.slotFeet, movedPictureGapScale);
        } else {
            puzzle.fixed = hint(level, exercise.phrase, readingLayout, pictures);
            puzzle.gaps = wordGap.standingAt(deal.slotFeet, deal.scale);
        }
        puzzle.pieces = dealCards(deal);
        return puzzle;
    }

private:
    // Lets SizePair show one noun twice: puzzle 4 picks noun 4, puzzle 5 repeats it.
    ExerciseSelector m_selector;
};

// Nothing is spoken: the phrase is put together from the picture alone.
class Writing : public Generator {
public:
    Puzzle generate(const PuzzleContext& context, Random& random, const PictureDatabase& pictures) override
    {
        const LiteracyLevel& level = literacyLevel(GameType::Writing, context.level, context.language);
        Exercise exercise = m_selector.next(level, context.language, context.puzzleNumber, random);
        // The words are reversed here rather than the slots, as no instruction needs their reading
        // order. It has to happen before the deal, which takes its files from them.
        if (readsRightToLeft(context.language))
            std::ranges::reverse(exercise.words);

        const int wordCount = int(exercise.words.size());
        Deal deal = dealOf(exercise, writingLayout, random);
        // Depends on the decoys too, so the deal has to be filled first.
        deal.scale = writingCardScale(wordCount, int(deal.files.size()));
        Puzzle puzzle{.background = imageFile(writingBackground(wordCount)),
                      .gaps = wordGap.standingAt(deal.slotFeet, deal.scale),
                      .fixed = hint(level, exercise.phrase, writingLayout, pictures),
                      .pieces = dealCards(deal)};
        // Closer to the slots of a short phrase, which leave the left of the stage empty.
        if (wordCount <= 2)
            nudgeRight(puzzle.fixed, exercise.phrase.preposition);
        return puzzle;
    }

private:
    ExerciseSelector m_selector;
};

} // namespace

std::unique_ptr<Generator> makeGenerator(GameType type)
{
    // Every type other than Reading gets the writing game.
    if (type == GameType::Reading)
        return std::make_unique<Reading>();
    return std::make_unique<Writing>();
}

} // namespace oskelund::literacy
