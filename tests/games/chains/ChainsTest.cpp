/*
 * Tests four games in which a cast pulls or pushes a carrot, a cart or a car. The first test calls
 * chainStory directly and compares its clip names; the others take puzzles through the shared test
 * helpers and compare pieces, targets, marks and waiting places. They lean on one common order:
 * piece i, gap i and sentence i belong to the same member of the chain.
 */
#include "games/chains/ChainStory.h"
#include "testing/Stories.h"

#include <set>

namespace oskelund::chains {
namespace {

using enum Language;

constexpr int carrotGame = 68;
constexpr int cartGame = 69;
constexpr int familyCarGame = 70;
constexpr int animalsCarGame = 71;

TEST(Chains, EachLanguageTellsTheChainInItsOwnGrammar)
{
    // A chain lists cast numbers in the order they are spoken. With a carrot or cart, each subject
    // pulls the one before: {4, 12} has 4 pull the cart and 12 pull 4. With a car, the first two
    // pull, the next two push and the fifth sits at the wheel, so the third starts again from the
    // car: in {7, 2, 15, 0, 11}, 15 pushes the car and 0 pushes 15.
    const struct {
        Anchor anchor;
        Cast cast;
        Language language;
        std::vector<int> chain;
        const char* story;
    } cases[] = {
        {Anchor::Car,
         Cast::Animals,
         EN,
         {7, 2, 15, 0, 11},
         "anim_7 _pulls _the_car _pause anim_2 _pulls anme_7 _pause anim_15 _pushes _the_car _pause "
         "anim_0 _pushes anme_15 _pause anim_11 _is_at_the_wheel"},
        {Anchor::Car,
         Cast::Family,
         DE,
         {2, 0, 5, 1, 6},
         "the_die fami_2 _pulls _the_car _pause the_der fami_0 _pulls the_f famv_2 _pause "
         "the_der fami_5 _pushes _the_car _pause the_das fami_1 _pushes the_m famv_5 _pause "
         "the_das fami_6 _is_at_the_wheel"},
        {Anchor::Carrot,
         Cast::Family,
         EN,
         {4, 1, 6, 0, 2},
         "fami_4 _pulls _carrot _pause fami_1 _pulls famd_4 _pause fami_6 _pulls famd_1 _pause "
         "fami_0 _pulls famd_6 _pause fami_2 _pulls famd_0 _pause"},
        {Anchor::Carrot,
         Cast::Family,
         KR,
         {5},
         "fami_5 post_subject_ka _carrot post_object_yi _pulls _pause"},
        {Anchor::Cart,
         Cast::Animals,
         KR,
         {8, 2},
         "anim_8 post_subject_in _cart post_object_du _pulls _pause "
         "anim_2 post_subject_ka anme_8 post_object_yi _pulls _pause"},
        {Anchor::Cart,
         Cast::Animals,
         FA,
         {4, 12},
         "anim_4 _cart _ra _pulls _pause anim_12 anme_4 _ra _pulls _pause"},
        {Anchor::Cart, Cast::Animals, RU, {4, 12}, "anim_4 _pulls _cart _pause anim_12 _pulls aniv_4 _pause"},
        {Anchor::Cart,
         Cast::Animals,
         ES,
         {4, 12},
         "anim_4 _pulls _cart _pause anim_12 _pulls_s_f anml_4 _pause"},
        {Anchor::Car,
         Cast::Family,
         ES,
         {1, 6, 0, 4},
         "fami_1 _pulls_s_m _car _pause fami_6 _pulls_s_f fnot_1 _pause "
         "fami_0 _pushes _the_car _pause fami_4 _pushes_s_m fnot_0 _pause"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chainStory(c.anchor, c.cast, c.chain, c.language).join(' '), c.story);
}

TEST(Chains, TheFirstLevelWalksThroughTheCastAndStartsOver)
{
    test::Visit visit(carrotGame, 1);
    // One visit serves all rounds, because the walk goes on from puzzle to puzzle. The cast is
    // numbered 0 to 6, so the eighth puzzle is back at 0.
    for (const int person : {0, 1, 2, 3, 4, 5, 6, 0}) {
        const Puzzle puzzle = visit.next();
        ASSERT_EQ(puzzle.pieces.size(), 1);
        EXPECT_EQ(puzzle.pieces[0].file, QString("images/fami_0%1.png").arg(person));
        EXPECT_EQ(puzzle.introduction, words({"_family_pulling_the_carrot"}));
    }
}

TEST(Chains, TheLevelSetsTheLengthAndWhetherToListenFirst)
{
    // Length and locking are separate: the locked levels begin at 10, where the length falls back
    // to 2, and are over by 31, where it is 1.
    const struct {
        int level;
        size_t length;
        bool locked;
    } cases[] = {{2, 2, false}, {7, 4, false}, {9, 5, false}, {10, 2, true}, {16, 5, true},
                 {19, 5, true}, {22, 2, true}, {28, 4, true}, {30, 5, true}, {31, 1, false}};
    for (const auto& c : cases) {
        const Puzzle puzzle = test::Visit(cartGame, c.level).next();
        EXPECT_EQ(puzzle.pieces.size(), c.length) << "level " << c.level;
        EXPECT_EQ(puzzle.locksPieces, c.locked) << "level " << c.level;
    }
}

// Only the places that the chain fills are marked: a free place beside it would take a piece that the
// sentence puts elsewhere, such as a lone puller on the far end of the rope.
TEST(Chains, EachSubjectStandsOnThePlaceOfItsSentenceAndOnlyTheseAreMarked)
{
    const struct {
        int game;
        double side; // on the stage
        std::array<QPointF, 5> feet;
    } cases[] = {
        {carrotGame, 420, {{{1515, 820}, {1230, 651}, {890, 627}, {560, 740}, {310, 980}}}},
        {cartGame, 300, {{{1600, 860}, {1300, 670}, {950, 610}, {635, 740}, {370, 960}}}},
        {familyCarGame, 420, {{{1280, 930}, {1580, 910}, {635, 1000}, {440, 1017}, {890, 925}}}},
        {animalsCarGame, 294, {{{1280, 930}, {1580, 910}, {635, 1000}, {440, 1017}, {890, 925}}}},
    };
    for (const auto& c : cases) {
        test::forEachPuzzle(c.game, EN, 3, [&](const PuzzleContext&, const Puzzle& puzzle) {
            // A carrot or cart story ends in _pause, which would count as one more, empty sentence
            // if empty parts were kept.
            const QStringList sentences = test::spoken(puzzle).split("_pause", Qt::SkipEmptyParts);
            ASSERT_EQ(sentences.size(), std::ssize(puzzle.pieces));
            ASSERT_EQ(puzzle.gaps.size(), puzzle.pieces.size());
            for (int i = 0; i < sentences.size(); ++i) {
                const Piece& piece = puzzle.pieces[i];
                // Taking the first word works in English, where the subject's clip opens the
                // sentence. A German sentence may open with an article such as the_die.
                EXPECT_EQ(test::numberIn(piece.file),
                          test::numberIn(sentences[i].trimmed().section(' ', 0, 0)));
                // A target is the top left corner of a square picture, while the feet are the
                // middle of its lower edge. In the carrot game the first target must be (1515 -
                // 210, 820 - 420), which is (1305, 400).
                EXPECT_EQ(piece.target.value() + QPointF(c.side / 2, c.side), c.feet[i]);

                const bool seat = c.game >= familyCarGame && i == 4;
                const FixedPicture& mark = puzzle.gaps[i];
                const QPointF halfMark = seat ? QPointF(79, 19) : QPointF(92, 29);
                EXPECT_EQ(mark.file, seat ? "images/chain_seat.png" : "images/chain_place.png");
                // A mark is centred on the feet, except on the seat: there, feet at (890, 925) put
                // the centre at (912, 915).
                EXPECT_EQ(mark.topLeft + halfMark, seat ? c.feet[i] + QPointF(22, -10) : c.feet[i]);
            }
        });
    }
}

TEST(Chains, TheAnswerDoesNotDependOnTheLanguage)
{
    for (const int game : {carrotGame, cartGame, familyCarGame, animalsCarGame})
        test::expectSameAnswersInAllLanguages(game);
}

TEST(Chains, TheWaitingRowDoesNotGiveTheOrderAway)
{
    test::Visit visit(cartGame, 4);
    std::set<double> startsOfFirst;
    // The first piece is the first subject spoken of, so its waiting place has to vary. Adding
    // 150, half the side of 300, gives the middle of the picture. All three places must turn up
    // within forty puzzles.
    for (int i = 0; i < 40; ++i)
        startsOfFirst.insert(visit.next().pieces[0].home.x() + 150);
    EXPECT_EQ(startsOfFirst, (std::set<double>{625, 1050, 1475}));
}

} // namespace
} // namespace oskelund::chains
