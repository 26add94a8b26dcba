/*
 * Tests a game in which one wooden toy carries or rides another. Fixed rows of the sentence table
 * are compared clip by clip in several languages, and then generated English puzzles are checked
 * backwards: the toys are read from the piece files, and the sentence built from them must equal
 * the one spoken. The remaining tests count how varied the toys are at chosen levels and compare
 * answers across languages.
 */
#include "games/sentences/CarriesOrRides.h"
#include "testing/Stories.h"

#include <set>

namespace oskelund::sentences {
namespace {

using enum Language;

constexpr int game = 25;

// "images/wood_<colour><animal>20.png"
Toy toyOf(const Piece& piece)
{
    // wood_4120 gives 4120: animal 4120 / 100 % 10 = 1 and colour 4120 / 1000 = 4. These are not
    // clip numbers: that toy is heard as anme_8 and colr_3.
    const int number = test::numberIn(piece.file);
    return {.animal = number / 100 % 10, .colour = number / 1000};
}

QPointF targetCentre(const Piece& piece)
{
    const QSize size = test::pictures().size(PictureTable::Wood, piece.file).value();
    // A target is the top left corner, and y grows downwards. The piece must have one, as value()
    // throws on an empty optional.
    return piece.target.value() + QPointF(size.width(), size.height()) * 0.6;
}

TEST(CarriesOrRides, ArticlesAndColoursAgreeWithToyAndVerb)
{
    constexpr Toy violetElephant{.animal = 0, .colour = 0};
    constexpr Toy blueGiraffe{.animal = 1, .colour = 4};
    const std::tuple<Language, int, const char*> cases[] = {
        {EN, 0, "anim_7 _carries anme_8"},
        {EN, 3, "the colr_6 anml_7 _rides the colr_3 anml_8"},
        {DE, 3, "the_der colr_6_e anml_7 _rides the_der colr_3_en anob_8"},
        {RU, 2, "colr_6_m anim_7 _carries colr_3_ogo aniv_8"},
        {CA, 2, "anim_7 colr_6_s_m _carries anme_8 colr_3_s_f"},
        {AR, 3, "anim_7 the colr_6_s_m _rides_s_m anme_8 the colr_3_s_f"},
        {FA, 3, "ansp_7 colr_6 _rides ansp_8 colr_3 mishavad"},
        {KR, 0, "anim_7 post_subject_ka anme_8 post_object_yi _carries"},
    };
    for (const auto& [language, row, clips] : cases)
        EXPECT_EQ(carriesOrRidesSentence(row, violetElephant, blueGiraffe, language).join(' '), clips);
}

TEST(CarriesOrRides, TheCarrierIsCentredBelowAndTheRiderAbove)
{
    test::forEachPuzzle(game, EN, 20, [](const PuzzleContext& context, const Puzzle& puzzle) {
        const bool rides = test::spoken(puzzle).contains("_rides");
        // Adding the bool picks the verb within a pair of rows: level 7 with "_rides" gives 2 + 1
        // = 3.
        const int row = (context.level >= 7 ? 2 : 0) + rides;
        const auto& pieces = puzzle.pieces;
        EXPECT_EQ(test::spoken(puzzle),
                  carriesOrRidesSentence(row, toyOf(pieces[0]), toyOf(pieces[1]), EN).join(' '));
        // The first piece is the subject. If it rides, the second piece is the carrier and takes
        // the lower place.
        EXPECT_EQ(targetCentre(pieces[rides ? 1 : 0]), QPointF(430, 1070));
        EXPECT_EQ(targetCentre(pieces[rides ? 0 : 1]), QPointF(430, 520));
        EXPECT_EQ(std::ranges::count_if(pieces, [](const Piece& piece) { return piece.target.has_value(); }),
                  2);
    });
}

TEST(CarriesOrRides, ToysGrowMoreAlikeButNeverTheSame)
{
    const struct {
        int level;
        size_t toys, animals, colours;
    } cases[] = {{1, 2, 2, 1}, {6, 6, 6, 1}, {7, 2, 2, 2}, {11, 5, 5, 5}, {12, 5, 4, 3}, {15, 6, 4, 4}};
    for (const auto& c : cases) {
        test::Visit visit(game, c.level);
        for (int i = 0; i < 30; ++i) {
            std::set<QString> toys;
            std::set<int> animals, colours;
            for (const Piece& piece : visit.next().pieces) {
                toys.insert(piece.file);
                animals.insert(toyOf(piece).animal);
                colours.insert(toyOf(piece).colour);
            }
            // Level 12 wants five different toys from four animals and three colours, so some must
            // share an animal or a colour.
            EXPECT_EQ(std::tuple(toys.size(), animals.size(), colours.size()),
                      std::tuple(c.toys, c.animals, c.colours))
                << "level " << c.level;
        }
    }
}

TEST(CarriesOrRides, TheAnswerDoesNotDependOnTheLanguage)
{
    test::expectSameAnswersInAllLanguages(game);
}

} // namespace
} // namespace oskelund::sentences
