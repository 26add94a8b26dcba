/*
 * Tests the vocabulary courses by translating both pictures and clips back to word entries and
 * comparing the two. In these puzzles the first piece is the one named, the other pieces are there
 * to be confused with it, and the fixed pictures are the places it may go; with no fixed pictures,
 * the word is heard alone. Some tests pin single puzzles exactly, while others draw hundreds and
 * check which entries turn up, which never meet and how often one repeats. The last two follow the
 * drawing scale, which depends on what was shown before.
 */
#include "games/vocabulary/Courses.h"
#include "testing/Naming.h"

#include <set>

namespace oskelund::vocabulary {
namespace {

using namespace test;
using enum Language;

// These numbers are also indexes into catalogue(), so they must match its order.
constexpr int animals = 48, colours = 49, family = 50, home = 51, moreAnimals = 76, vehicles = 77, food = 78;

QString pieceNames(const Puzzle& puzzle)
{
    // Drops everything up to the first slash and the four characters of the extension:
    // "images/home_10.png" becomes "home_10".
    QStringList names;
    for (const Piece& piece : puzzle.pieces)
        names << piece.file.section('/', 1).chopped(4);
    return names.join(' ');
}

// Takes pieces and fixed pictures alike, as it needs nothing but their file. Entries shown twice
// count once.
std::set<int> entriesOf(const auto& pictures)
{
    std::set<int> entries;
    for (const auto& picture : pictures)
        entries.insert(wordShown(picture.file).entry);
    return entries;
}

// Both ends are included: span(0, 5) holds six numbers.
std::set<int> span(int first, int last)
{
    std::set<int> numbers;
    for (int number = first; number <= last; ++number)
        numbers.insert(number);
    return numbers;
}

TEST(Vocabulary, TheClipsNameTheRightPieceAndWhereItGoes)
{
    for (const int game : {animals, colours, family, home, moreAnimals, vehicles, food}) {
        // The course must have exactly as many levels as the catalogue offers, or a level could be
        // chosen that has no definition.
        EXPECT_EQ(std::ssize(courseOf(catalogue()[game].type).levels), catalogue()[game].maxLevel);
        for (const Language language : allLanguages) {
            forEachPuzzle(game, language, 2, [](const PuzzleContext&, const Puzzle& puzzle) {
                expectOneAnswer(puzzle);
                // The expected meaning comes from the pictures alone, thing first and place
                // second, so a clip that names the wrong piece or the wrong place shows up in any
                // language.
                QStringList answer = {meaningShown(puzzle.pieces.front().file)};
                if (!puzzle.fixed.empty())
                    answer << meaningShown(placeOfAnswer(puzzle));
                EXPECT_EQ(meaningsHeard(puzzle).join(", "), answer.join(", "));
            });
        }
    }
}

TEST(Vocabulary, AWordAloneIsShownAmongItsNeighbours)
{
    // The clip belongs to the first picture listed. Picture names and clip numbers need not agree:
    // op01_10 is heard as anml_20.
    const struct {
        int game;
        int level;
        int puzzleNumber; // 0 is also the first of its level
        Language language;
        const char* pieces;
        const char* clips;
    } cases[] = {
        {animals, 1, 0, EN, "flex_a1", "anml_1"},
        {animals, 1, 1, EN, "flex_a1 flex_a2", "anml_1"},
        {animals, 100, 4, EN, "flex_a15 flex_a13 flex_a12 flex_a11", "anml_15"},
        {animals, 100, 4, RU, "flex_a15 flex_a13 flex_a12 flex_a11", "anim_15"},
        {animals, 141, 1, EN, "flex_a0 flex_a1", "anml_0"},
        {moreAnimals, 1, 1, EN, "op01_10 flex_a18", "anml_20"},
        {moreAnimals, 249, 0, DE, "1000852_d2", "anml_51"},
        {colours, 3, 5, ES, "colr_2 colr_3 colr_4", "colr_2_s_m"},
        {colours, 20, 4, RU, "colr_6 colr_7 colr_8 colr_1", "colr_6_m"},
        {family, 12, 3, EN, "op08_21 op08_02 op08_12 op08_23", "fnot_1"},
        {family, 140, 4, FR, "1000151_d4 op11_32 1000149_d2 1000149_d5", "fami_17"},
        {home, 1, 1, DE, "home_10 home_8", "the_der noun_10"},
        {vehicles, 2, 0, EN, "op11_30", "vehl_3"},
        {vehicles, 5, 1, ES, "op11_30 op11_10 op11_20 op11_01", "vehi_3"},
        {food, 2, 0, KR, "1000632_d8", "food_1"},
    };
    for (const auto& [game, level, puzzleNumber, language, pieces, clips] : cases) {
        Visit visit(game, level, language);
        visit.context.puzzleNumber = puzzleNumber;
        // Both fields describe the same position and are set together before the puzzle is made.
        visit.context.firstInLevel = puzzleNumber == 0;
        const Puzzle puzzle = visit.next();
        EXPECT_EQ(pieceNames(puzzle), QString(pieces));
        EXPECT_EQ(spoken(puzzle), QString(clips));
    }
}

TEST(Vocabulary, RussianNamesAThingAloneInTheNominative)
{
    // Its "noun_" clips are the accusatives of objects in sentences: "горку" for the slide.
    forEachPuzzle(home, RU, 2, [](const PuzzleContext&, const Puzzle& puzzle) {
        // Puzzles with a place are skipped, since there the word stands in a sentence and takes
        // another form.
        if (puzzle.fixed.empty()) {
            const Word shown = wordShown(puzzle.pieces.front().file);
            EXPECT_EQ(spoken(puzzle), QString("noim_%1").arg(shown.number()));
        }
    });
}

TEST(Vocabulary, EachLevelDrawsFromItsOwnPools)
{
    // The named set covers only the first piece of each puzzle, not the ones beside it. At level
    // 96 of animals the two pools do not even overlap: things come from 0 to 3 and places from 8
    // to 13.
    const struct {
        int game;
        int level;
        size_t pieceCount;
        size_t placeCount;
        std::set<int> named;
        std::set<int> places;
    } cases[] = {
        {animals, 18, 2, 0, span(0, 5), {}},
        {animals, 26, 1, 0, span(2, 6), {}},
        {animals, 132, 4, 0, span(10, 19), {}},
        {animals, 23, 1, 3, span(0, 5), span(0, 5)},
        {animals, 29, 1, 1, span(0, 3), span(0, 5)},
        {animals, 85, 1, 5, span(4, 13), span(4, 13)},
        {animals, 96, 4, 5, span(0, 3), span(8, 13)},
        {animals, 137, 4, 5, span(0, 19), span(0, 19)},
        {moreAnimals, 13, 1, 5, span(0, 3), span(12, 21)},
        {moreAnimals, 54, 2, 5, span(0, 26), span(0, 26)},
        {colours, 21, 1, 5, span(0, 4), span(1, 5)},
        {colours, 47, 3, 5, span(0, 11), span(1, 7)},
        {family, 5, 1, 5, span(0, 1), span(0, 7)},
        {family, 69, 4, 5, span(0, 3), span(0, 8)},
        // The runner, 15, is recognised as the vehicle of the same picture.
        {family, 143, 4, 5, span(0, 3), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17}},
        {family, 147, 4, 5, span(0, 10), span(0, 7)},
        {home, 13, 1, 5, span(0, 6), span(0, 6)},
        {home, 29, 4, 5, span(0, 8), span(0, 8)},
        {vehicles, 21, 1, 2, span(0, 5), span(0, 6)},
        {vehicles, 68, 4, 0, span(2, 11), {}},
        {vehicles, 226, 1, 0, span(27, 31), {}},
        {vehicles, 262, 2, 5, span(28, 35), span(0, 6)},
        {food, 21, 1, 5, span(0, 5), span(0, 6)},
        {food, 68, 4, 0, span(4, 11), {}},
        {food, 226, 2, 0, span(27, 31), {}},
        {food, 286, 2, 5, span(31, 38), span(0, 19)},
        {food, 316, 4, 5, span(0, 41), span(0, 6)},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << "game " << each.game << ", level " << each.level);
        Visit visit(each.game, each.level);
        // The same two counts hold for every row, and the expected pools are valid for these
        // values.
        visit.context.learnedAnimals = 12;
        visit.context.learnedFamily = 7;
        std::set<int> named, places;
        // The rounds must be many enough for every entry to turn up. The largest pool has 42; at
        // equal odds, a given entry would be missed by all 500 draws about six times in a million.
        for (int round = 0; round < 500; ++round) {
            // Set again in each round, so that every puzzle is drawn as the first of its level,
            // whatever the previous one left in the context.
            visit.context.firstInLevel = true;
            const Puzzle puzzle = visit.next();
            // Also protects front() below from an empty list. A failure here ends the whole test,
            // including the rows still to come.
            ASSERT_EQ(puzzle.pieces.size(), each.pieceCount);
            ASSERT_EQ(puzzle.fixed.size(), each.placeCount);
            named.insert(wordShown(puzzle.pieces.front().file).entry);
            // Entries already known stay behind in the temporary set and vanish with it.
            places.merge(entriesOf(puzzle.fixed));
        }
        // An entry from outside the pool fails this as surely as one that never came.
        EXPECT_EQ(named, each.named);
        EXPECT_EQ(places, each.places);
    }
}

TEST(Vocabulary, PicturesThatOneWordCouldMeanAreKeptApart)
{
    Visit visit(home, 52);
    for (int round = 0; round < 100; ++round) {
        const Puzzle puzzle = visit.next();
        const std::set<int> people = entriesOf(puzzle.pieces);
        const std::set<int> places = entriesOf(puzzle.fixed);
        // Entry 9 may not appear beside 0 or 1, but 0 and 1 may appear together. The rule for
        // places works the same way, with 5 against 3 and 6.
        EXPECT_FALSE(people.contains(9) && (people.contains(0) || people.contains(1))) << "brother, boy";
        EXPECT_FALSE(places.contains(5) && (places.contains(3) || places.contains(6))) << "playground, slide";
    }
}

// The vehicles' crawling baby is a baby of the family too, with a picture of its own: "take the baby to the
// baby" would leave two answers.
TEST(Vocabulary, NoOneIsTakenToTheirOwnLikeness)
{
    for (const int level : {103, 136, 199}) {
        Visit visit(vehicles, level);
        for (int round = 0; round < 300; ++round) {
            const Puzzle puzzle = visit.next();
            const QStringList heard = meaningsHeard(puzzle);
            // The order counts: the vehicle is the thing taken and the person is the place.
            EXPECT_FALSE(heard == QStringList({"vehicle 15", "person 6"})) << level << ' ' << round;
        }
    }
}

TEST(Vocabulary, AWordSeldomComesTwiceInARow)
{
    // With one redraw, four things repeat once in sixteen puzzles; without it, once in four.
    Visit visit(animals, 29);
    // 1600 puzzles at one in sixteen give the 100 expected below; without the redraw there would
    // be about 400, far outside the tolerance of 35. The spread by chance is about 10.
    int repeats = 0;
    QString previous;
    for (int round = 0; round < 1600; ++round) {
        const QString named = pieceNames(visit.next());
        // exchange() stores the new name and returns the old one for the comparison. The first
        // round cannot count, as the previous name is still empty.
        repeats += std::exchange(previous, named) == named;
    }
    EXPECT_NEAR(repeats, 100, 35);
}

TEST(Vocabulary, OnlyVehiclesGrowOnceAWordWasShownAlone)
{
    // The order of the three puzzles matters: level 21 before any word was shown alone, then level
    // 20, which shows one, then level 21 again on the same visit. Only the last may differ from
    // the first, and only for vehicles.
    for (const auto& [game, scale] : {std::pair{vehicles, 1.0}, {food, 0.7}}) {
        Visit visit(game, 21);
        EXPECT_EQ(visit.next().pieces.front().scale, 0.7);
        visit.context.level = 20;
        const Piece piece = visit.next().pieces.front();
        const QSizeF shown = QSizeF(wordShown(piece.file).size()) * 2 * scale;
        // The picture is centred on x 480 and stands on y 1020. One of 100 by 50 at scale 1 is
        // shown as 200 by 100, so its corner is at (380, 920); at 0.7 it is 140 by 70, at (410,
        // 950).
        EXPECT_EQ(piece.target, QPointF(480 - shown.width() / 2, 1020 - shown.height()));
        visit.context.level = 21;
        EXPECT_EQ(visit.next().pieces.front().scale, scale);
    }
}

TEST(Vocabulary, VehiclesStayGrownAfterAnotherGame)
{
    // Each call below gets a new context, so the growth has to be remembered by this one source. A
    // new source per call would lose it.
    PuzzleSource source(test::pictures(), test::scenes());
    Random random(1);
    source.next({.game = catalogue()[vehicles], .level = 20}, random);
    source.next({.game = catalogue()[food], .level = 21}, random);
    EXPECT_EQ(source.next({.game = catalogue()[vehicles], .level = 21}, random).pieces.front().scale, 1);
}

} // namespace
} // namespace oskelund::vocabulary
