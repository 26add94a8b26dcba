/*
 * Checks that the spoken instruction and the pictures of one game lead to a single correct move.
 * Below level 158 the words describe only a piece; from there on they also name a place, with
 * baskets around furniture as possible destinations. englishPlace separates the place from the
 * piece in the instruction, while answerBasket and holder find the matching fixed pictures. The
 * later tests pin single levels, and several depend on successive puzzles of one Visit.
 */
#include "testing/Described.h"
#include "testing/Visit.h"

#include <QRegularExpression>

#include <gmock/gmock.h>

#include <set>

namespace oskelund {
namespace {

using test::baseName;
using test::spoken;
using test::Visit;
using testing::ElementsAre;

constexpr int game = 8;
constexpr int firstPrepositionLevel = 158;

QStringList fixedNames(const Puzzle& puzzle)
{
    QStringList names;
    for (const FixedPicture& picture : puzzle.fixed)
        names << baseName(picture.file);
    return names;
}

// The one basket that is not among the answer's wrong places.
const FixedPicture& answerBasket(const Puzzle& puzzle)
{
    // Assumes that the first piece is the answer, as its wrong places are the ones that matter.
    const std::vector<QPointF>& wrong = puzzle.pieces.front().wrongPlaces;
    return *std::ranges::find_if(puzzle.fixed, [&](const FixedPicture& picture) {
        // Wrong places lie 113 scaled units above a basket's corner: a basket at (666, 986) with
        // scale 1 is listed as (666, 873).
        const QPointF middle = picture.topLeft - QPointF(0, 113 * picture.scale);
        return baseName(picture.file) == "prep_basket" && std::ranges::find(wrong, middle) == wrong.end();
    });
}

// What a placed piece is drawn just in front of.
const FixedPicture& holder(const Puzzle& puzzle)
{
    // The reference points into the puzzle, so the puzzle has to stay alive while it is used.
    return *std::ranges::find(puzzle.fixed, FixedPicture::Role::Holder, &FixedPicture::role);
}

// An English instruction names its place as "prep_N the [colour] noun".
const QRegularExpression englishPlace("prep_(\\d) the (?:colr_(\\d) )?noun_(\\d)");

void expectOnlyTheAnswerFits(const QString& words, const Puzzle& puzzle)
{
    int fitting = 0;
    for (const Piece& piece : puzzle.pieces) {
        const bool fits = test::describes(words.split(' '), piece.file);
        // Checked both ways: a piece with a target must fit the words, and a decoy must not.
        EXPECT_EQ(fits, piece.target.has_value()) << qPrintable(words + " / " + piece.file);
        fitting += fits;
    }
    EXPECT_EQ(fitting, 1);
}

TEST(LanguageGame, ExactlyOnePieceFitsTheInstruction)
{
    for (const Language language : allLanguages) {
        test::forEachPuzzle(game, language, language == Language::EN ? 12 : 2,
                            [](const PuzzleContext& context, const Puzzle& puzzle) {
                                // The place can be cut out only in English. In other languages its
                                // noun and colour would be taken for words about the piece, so
                                // those levels are skipped.
                                if (context.level < firstPrepositionLevel || context.language == Language::EN)
                                    expectOnlyTheAnswerFits(spoken(puzzle).remove(englishPlace), puzzle);
                            });
    }
}

TEST(LanguageGame, TheAnswerBasketBelongsToTheOnlyFurnitureThatIsNamed)
{
    test::forEachPuzzle(game, Language::EN, 6, [](const PuzzleContext& context, const Puzzle& puzzle) {
        if (context.level < firstPrepositionLevel)
            return;
        const auto place = englishPlace.match(spoken(puzzle));
        // With place noun 5 and colour 2 the pattern is ^prep_52$, and without a colour
        // ^prep_5\d$. The anchors keep out names such as prep_5_shadow.
        const QRegularExpression named("^prep_" + place.captured(3) +
                                       (place.captured(2).isEmpty() ? "\\d" : place.captured(2)) + '$');
        ASSERT_EQ(fixedNames(puzzle).filter(named).size(), 1);

        const FixedPicture& furniture = puzzle.fixed[fixedNames(puzzle).indexOf(named)];
        const FixedPicture& basket = answerBasket(puzzle);
        const int preposition = place.captured(1).toInt();
        const bool under = preposition == 1;
        // Both are elements of puzzle.fixed, so comparing addresses compares their order in the
        // list, which is the drawing order. For under (1) and behind (3) the basket comes before
        // the furniture, otherwise after it.
        EXPECT_EQ(&basket < &furniture, under || preposition == 3);
        // A seat would hide most of what is put under it, so that lies in front of the furniture.
        EXPECT_EQ(&holder(puzzle), under ? &furniture : &basket);
        // From this level the basket must lie on the same side of x = 1024 as the furniture that
        // is named.
        if (context.level >= 243) {
            EXPECT_EQ(basket.topLeft.x() < 1024, furniture.topLeft.x() < 1024);
        }
    });
}

TEST(LanguageGame, ANewWordIsFirstShownAlone)
{
    Visit visit(game, 6);
    const Puzzle first = visit.next();
    ASSERT_EQ(first.pieces.size(), 1U);
    EXPECT_EQ(first.pieces[0].file, "images/lang_2000.png");
    const QSize size = *test::pictures().size(PictureTable::Lang, first.pieces[0].file);
    // Pictures are drawn at twice their listed size, so this puts the middle of the lower edge at
    // (500, 1000). A size of 160 by 160 would give (340, 680).
    EXPECT_EQ(first.pieces[0].target, QPointF(500 - size.width(), 1000 - 2 * size.height()));
    EXPECT_EQ(visit.next().pieces.size(), 2U);
}

TEST(LanguageGame, TheNewestNounComesUpByEveryFifthPuzzle)
{
    Visit visit(game, 39);
    for (int round = 0; round < 10; ++round) {
        QStringList heard;
        for (int puzzle = 0; puzzle < 5; ++puzzle)
            heard << spoken(visit.next());
        // Only the fourth and fifth of each five are searched. An entry must equal noun_9 as a
        // whole, so the instruction here is the bare noun.
        EXPECT_THAT(heard.last(2), testing::Contains("noun_9"));
    }
}

TEST(LanguageGame, MediumIsADecoyOnlyBesideBothOtherSizes)
{
    const auto sizesShown = [](int level) {
        std::set<QChar> sizes;
        Visit visit(game, level);
        for (int puzzle = 0; puzzle < 20; ++puzzle) {
            for (const Piece& piece : visit.next().pieces)
                sizes.insert(baseName(piece.file).at(6));
        }
        return sizes;
    };
    for (const int level : {107, 231})
        EXPECT_THAT(sizesShown(level), ElementsAre('1', '2'));
    for (const int level : {109, 233})
        EXPECT_THAT(sizesShown(level), ElementsAre('0', '1', '2'));
}

TEST(LanguageGame, TwoBasketsAreAPairAndTheOtherIsAMistake)
{
    Visit visit(game, 160);
    const Puzzle on = visit.next();
    EXPECT_THAT(fixedNames(on), ElementsAre("prep_5_shadow", "prep_basket", "prep_50", "prep_basket"));
    EXPECT_EQ(answerBasket(on).topLeft, QPointF(490, 480));
    // The other basket's corner is (666, 986), and the next puzzle of the visit makes that one the
    // answer.
    EXPECT_THAT(on.pieces[0].wrongPlaces, ElementsAre(QPointF(666, 986 - 113)));
    EXPECT_EQ(answerBasket(visit.next()).topLeft, QPointF(666, 986));
}

TEST(LanguageGame, MarkersShrinkAsBasketsMultiply)
{
    // Wrong places are one fewer than baskets: one basket has a marker of scale 4, two have 1, and
    // four or eight have 0.8.
    for (const auto& [level, wrongPlaces, targetScale] :
         {std::tuple(158, 0U, 4.0), {243, 1U, 1.0}, {192, 3U, 0.8}, {260, 7U, 0.8}}) {
        const Piece answer = Visit(game, level).next().pieces[0];
        EXPECT_EQ(answer.wrongPlaces.size(), wrongPlaces) << level;
        EXPECT_EQ(answer.targetScale, targetScale) << level;
    }
}

TEST(LanguageGame, EveryThirdInstructionOfLaterLevelsNamesThePlaceFirst)
{
    Visit visit(game, 198);
    // The turn comes round every three puzzles, so the first and the fourth begin with the place.
    for (const bool placeFirst : {true, false, false, true})
        EXPECT_EQ(spoken(visit.next()).startsWith("prep_"), placeFirst);
}

TEST(ObjectPictures, HaveTheCanvasesThatOtherGamesAssume)
{
    // Positions are computed from these sizes, so a changed canvas would shift pictures where a
    // size is assumed.
    for (const char* name : {"lang_1100", "lang_2100", "lang_3100"})
        EXPECT_EQ(test::pictures().size(PictureTable::Lang, imageFile(name)), QSize(160, 160));
    EXPECT_EQ(test::pictures().size(PictureTable::Lang, imageFile("lang_4100")), QSize(168, 83));
}

} // namespace
} // namespace oskelund
