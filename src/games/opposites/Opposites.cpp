/*
 * Builds the puzzles of two families of games, one that shows graded pictures and one that shows
 * their written names. A generator turns the game's bundle into a set, draws a comparison, lists
 * one file for each of its objects and hands the deal to layOut, which adds places and slots. The
 * files must keep the order of the objects, because the wanted ones come first and match the slots
 * by position. The early levels of the name games make no comparison; there readAndFind teaches
 * the words.
 */
#include "games/opposites/Opposites.h"

#include "games/Gaps.h"
#include "games/literacy/Cards.h"
#include "games/opposites/NamedSets.h"
#include "games/opposites/OppositesLayout.h"

namespace oskelund::opposites {
namespace {

using enum Task;
using literacy::Deal;
using literacy::dealCards;
using literacy::wordCardFile;
using literacy::wordCardSize;

// The set is the bundle minus this base, so bundle 3044 is set 9. Bundles must therefore be
// consecutive and in the order of the questions table.
constexpr int firstOppositesBundle = 3035;
// Counts into namedSets, not into the graded sets: bundle 3057 is entry 2, which holds set 10.
constexpr int firstReadAndCompareBundle = 3055;

std::vector<QPointF> shuffledRow(const Points& rows, int count, Random& random)
{
    // A row holds exactly count points, so sampling that many uses the whole row and varies just
    // the order. A count without a row makes at() throw.
    return random.sample(rows.at(count), count);
}

// Pictures and word cards share their backgrounds, but not their places.
struct Layout {
    const Points& rows;
    const Points& traySlots;
    Gap gap;
};

const Layout pictureLayout{pictureRows, pictureTraySlots, pictureGap};
const Layout cardLayout{cardRows, cardTraySlots, wordGap};

// Places `deal`, whose files follow the comparison's objects.
Puzzle layOut(const Comparison& comparison, Deal deal, const Layout& layout, Random& random)
{
    const int count = int(deal.files.size());
    if (comparison.task == GiveMeAll) {
        // Up to 6 objects fit the small field. The large one has 16 cells, just enough for the 16
        // objects of the last level.
        deal.centres = random.sample(count <= std::ssize(smallField) ? smallField : largeField, count);
        // Two wanted grades of four types make numCorrect 8, which is why the tray tables go from
        // 4 straight to 8.
        deal.slotFeet = layout.traySlots.at(comparison.numCorrect);
        return {.background = imageFile(trayBackground), .pieces = dealCards(deal)};
    }
    deal.centres = shuffledRow(layout.rows, count, random);
    deal.slotFeet = slotRows.at(comparison.numCorrect);
    return {.background = imageFile(rowBackground(comparison.numCorrect)),
            .gaps = layout.gap.standingAt(deal.slotFeet, deal.scale),
            .pieces = dealCards(deal)};
}

class PictureComparisons : public Generator {
public:
    Puzzle generate(const PuzzleContext& context, Random& random, const PictureDatabase&) override
    {
        const int set = context.game.bundle - firstOppositesBundle;
        // The puzzle number takes the four types in turn. Puzzles that ask for all of a kind
        // ignore it and draw their own types.
        const Comparison comparison =
            drawComparison(context.level, context.puzzleNumber % objectTypeCount, random, reachOf(set));

        Deal deal{.size = gradedPictureSize,
                  .scale = comparison.task == GiveMeAll ? trayPictureScale : 1,
                  .targetScale = comparison.task == Arrange ? 0.5 : 2};
        for (const Graded object : comparison.objects)
            deal.files << gradedPictureFile(set, object);

        Puzzle puzzle = layOut(comparison, deal, pictureLayout, random);
        puzzle.instruction = words({questionClip(set, comparison)});
        return puzzle;
    }
};

// Read-and-compare teaches the names, four to a round of five levels, and then compares by name alone.
constexpr int levelsPerRound = 5;
constexpr int lastTeachingLevel = 20;
constexpr int firstNearPairLevel = 26;
constexpr int lastLevelSpeakingNames = 30;
constexpr int lastWhichIsLevel = 35;

// By Task.
constexpr std::array cardScales = {0.9, 0.75, 0.65};

Puzzle readAndFind(const NamedSet& names, const PuzzleContext& context, Random& random)
{
    // Indexed by the step within a round. The last two steps both show six cards and differ in the
    // hint picture, which the last one leaves out.
    constexpr std::array cardCounts = {1, 2, 3, 6, 6};
    constexpr int namesPerRound = 4;
    constexpr double hintScale = 0.8;
    // Level 7 is round 1, step 1; with puzzle number 2 the answer is entry 1 * 4 + 2 = 6.
    const auto [round, step] = std::div(context.level - 1, levelsPerRound);
    const int first = round * namesPerRound + context.puzzleNumber % namesPerRound;
    const Graded answer = names.entries[first].picture;

    Deal deal{.size = wordCardSize,
              .scale = cardScales[int(WhichIs)],
              .centres = shuffledRow(cardRows, cardCounts[step], random),
              .slotFeet = slotRows.at(1),
              .targetScale = 0.5};
    for (int card = 0; card < cardCounts[step]; ++card) {
        // Card 0 is the answer, since the single slot belongs to the first card. The remainder
        // wraps at the end of the table: from entry 15, six cards take entries 15, 0, 1, 2, 3 and
        // 4.
        const Graded picture = names.entries[(first + card) % names.entries.size()].picture;
        deal.files << wordCardFile(names.name(picture, context.language), context.language);
    }

    Puzzle puzzle{.background = imageFile(rowBackground(1)),
                  .gaps = wordGap.standingAt(deal.slotFeet, deal.scale),
                  .pieces = dealCards(deal),
                  .instruction = words({names.name(answer, context.language)})};
    if (step < levelsPerRound - 1)
        puzzle.fixed.push_back({gradedPictureFile(names.set, answer),
                                centredAt(hintCentre, gradedPictureSize, hintScale), hintScale});
    return puzzle;
}

// Three rounds of the five which-is levels of the opposites games, then the rest of their levels.
Comparison drawNamedComparison(int level, Random& random)
{
    // Levels 21 to 35 go three times through opposites levels 1 to 5. Level 36 gives 36 - 35 + 5 =
    // 6, and level 50 gives 20.
    const int oppositesLevel = level <= lastWhichIsLevel ? (level - 1) % levelsPerRound + 1
                                                         : level - lastWhichIsLevel + levelsPerRound;
    // Type 0 does not last: it is redrawn below unless all of a kind are wanted. The default reach
    // suits the named sets, as none of them is the set of full and empty.
    Comparison comparison = drawComparison(oppositesLevel, 0, random);
    if (comparison.task == WhichIs && level >= firstNearPairLevel) {
        // Uses steps 0 and 2 or steps 1 and 3, two grades apart instead of three. The first object
        // stays nearer the asked extreme and so remains the answer; when reversed, steps 1 and 3
        // are grades 2 and 0.
        const int steps = random.below(2);
        comparison.objects[0].grade = comparison.grade(steps);
        comparison.objects[1].grade = comparison.grade(steps + 2);
    }
    if (comparison.task != GiveMeAll) {
        // Types may repeat here, but the grades differ, so no card appears twice. The objects of
        // GiveMeAll share grades, and redrawing their types could produce duplicates.
        for (Graded& object : comparison.objects)
            object.type = random.below(objectTypeCount);
    }
    return comparison;
}

Puzzle readAndCompare(const NamedSet& names, const PuzzleContext& context, Random& random)
{
    const Comparison comparison = drawNamedComparison(context.level, random);
    Deal deal{.size = wordCardSize,
              .scale = cardScales[int(comparison.task)],
              .targetScale = comparison.task == GiveMeAll ? 3 : 0.5};
    QStringList shown;
    for (const Graded object : comparison.objects) {
        shown << names.name(object, context.language);
        deal.files << wordCardFile(shown.last(), context.language);
    }

    QStringList question{questionClip(names.set, comparison)};
    if (context.level <= lastLevelSpeakingNames) {
        // The files are already listed, so this changes just the spoken order, and the right name
        // is not given away by coming first. Levels up to 30 are which-is levels, so shown holds
        // the two names that the next line reads.
        random.shuffle(shown);
        question << shown[0] << "_or" << shown[1];
    }

    Puzzle puzzle = layOut(comparison, deal, cardLayout, random);
    puzzle.instruction = words(question);
    return puzzle;
}

class NameComparisons : public Generator {
public:
    Puzzle generate(const PuzzleContext& context, Random& random, const PictureDatabase&) override
    {
        const NamedSet& names = namedSets.at(context.game.bundle - firstReadAndCompareBundle);
        return context.level <= lastTeachingLevel ? readAndFind(names, context, random)
                                                  : readAndCompare(names, context, random);
    }
};

} // namespace

std::unique_ptr<Generator> makeGenerator(GameType type)
{
    if (type == GameType::ReadAndCompare)
        return std::make_unique<NameComparisons>();
    return std::make_unique<PictureComparisons>();
}

} // namespace oskelund::opposites
