/*
 * Solves comparison puzzles independently and checks that the targets agree. Every picture gets a
 * grade from 0 to 3, either from the last digit of its file name (games 27 to 38) or from a table
 * of words (games 44 to 47). The spoken question tells which end of that scale is asked for, and
 * expectTargetsFollowTheQuestion derives from both which pieces need a target and in what order.
 * The remaining tests pin down which pictures are dealt and what is spoken at single levels.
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

using GradeOf = std::function<int(const QString& file)>;

// Tells whether grade 0 is the asked extreme. A quality missing from the list counts as one of
// grade 3, so a new quality of the grade 0 end has to be added here or its puzzles are solved
// backwards.
bool asksForFirstQuality(const QString& question)
{
    static const QRegularExpression first(
        "^_(which_is|arrange|give_me_all)_(big|tall|long|thick|wide|happy|young|full|fast)");
    return first.match(question).hasMatch();
}

bool fullOrEmpty(const QString& question)
{
    return question.endsWith("_full_objects") || question.endsWith("_empty_objects");
}

// Solves the puzzle from its question and what its pieces show.
void expectTargetsFollowTheQuestion(const Puzzle& puzzle, const GradeOf& gradeOf)
{
    const QString question = spoken(puzzle);
    // Counts grades from the asked extreme, 0 at that end and 3 at the other. A picture of grade 1
    // is at distance 1 when the first quality is asked and at distance 2 when its opposite is.
    const auto distance = [&](const Piece& piece) {
        return asksForFirstQuality(question) ? gradeOf(piece.file) : 3 - gradeOf(piece.file);
    };
    // Sorts a copy, so that rank 0 is the piece nearest the asked extreme.
    std::vector<Piece> pieces = puzzle.pieces;
    std::ranges::stable_sort(pieces, {}, distance);

    for (std::size_t rank = 0; rank < pieces.size(); ++rank) {
        const Piece& piece = pieces[rank];
        if (question.startsWith("_give")) {
            // Nearer the asked extreme than the other, wherever the pictures were cut off; but only a full
            // glass is full, and only an empty one empty.
            const bool wanted = fullOrEmpty(question) ? distance(piece) == 0 : 2 * distance(piece) < 3;
            // Doubling avoids the fractional midpoint 1.5: distance 1 gives 2, below 3, and is
            // wanted, while distance 2 gives 4 and is refused.
            EXPECT_EQ(piece.target.has_value(), wanted) << qPrintable(piece.file);
        } else if (question.startsWith("_which")) {
            EXPECT_EQ(piece.target.has_value(), rank == 0);
            // The runner-up must be at least two grades behind, so that the choice is clear:
            // grades 0 and 2 may meet, 0 and 1 may not.
            EXPECT_GE(distance(pieces.at(1)) - distance(pieces[0]), 2);
        } else if (rank > 0) {
            // Strictly greater, since two pictures of the same grade would have no right order.
            // Targets then run from left to right, beginning with the asked extreme.
            EXPECT_GT(distance(piece), distance(pieces[rank - 1]));
            EXPECT_GT(piece.target.value().x(), pieces[rank - 1].target.value().x());
        }
    }
}

GradeOf gradeInSet(int game)
{
    // Game 27 reads images/op00_ and game 38 images/op11_, with the number padded to two digits.
    // The prefix is captured by value because the returned function outlives this call.
    return [set = QStringLiteral("images/op%1_").arg(game - 27, 2, 10, QChar('0'))](const QString& file) {
        EXPECT_TRUE(file.startsWith(set));
        // The last digit is the grade: op00_13 has grade 3.
        return baseName(file).back().digitValue();
    };
}

TEST(Opposites, TargetsFollowTheQuestionInEveryGame)
{
    for (int game = 27; game <= 38; ++game) {
        test::forEachPuzzle(game, Language::EN, 4, [&](const PuzzleContext&, const Puzzle& puzzle) {
            expectTargetsFollowTheQuestion(puzzle, gradeInSet(game));
        });
    }
}

QString pieceNames(const Puzzle& puzzle)
{
    QStringList names;
    for (const Piece& piece : puzzle.pieces)
        names << baseName(piece.file);
    return names.join(' ');
}

TEST(Opposites, ObjectsTakeTurnsAndThreeSkipTheSecondGrade)
{
    // The names end in 3, 2 and 0, so grade 1 is the one left out. The digit before the grade goes
    // from 0 to 1 with the second puzzle of the same visit.
    Visit visit(27, 10);
    EXPECT_EQ(pieceNames(visit.next()), "op00_03 op00_02 op00_00");
    EXPECT_EQ(pieceNames(visit.next()), "op00_13 op00_12 op00_10");
}

TEST(Opposites, TheLastLevelSpreadsTheWholeSetOverSeparateCells)
{
    std::set<QString> files;
    std::set<std::pair<double, double>> homes;
    for (const Piece& piece : Visit(38, 20).next().pieces) {
        files.insert(piece.file);
        homes.emplace(piece.home.x(), piece.home.y());
    }
    // Sets drop duplicates, so 16 in each means that no picture is dealt twice and no two pieces
    // share a home.
    EXPECT_EQ(files.size(), 16U);
    EXPECT_EQ(homes.size(), 16U);
}

// The word numbers of each read-and-compare game, four to a grade: elephant, whale, rhino, hippo, then horse
// and so on.
GradeOf gradeByName(int game)
{
    // clang-format off
    static const std::map<int, std::vector<int>> byGrade = {
        {44, {7, 20, 21, 15,   5,  4,  9,  6,    3,  2,  1,  0,   22, 23, 24, 25}},
        {45, {8,  7, 11, 26,  27,  9, 13, 16,    1,  0,  2, 10,   22, 23, 24, 25}},
        {46, {5, 28,  9, 17,   0, 29, 46, 26,    4, 15, 10, 35,   30, 12, 24, 31}},
        {47, {0,  1,  2,  3,   4,  5,  6,  7,    8,  9, 10, 11,   12, 13, 14, 15}},
    };
    // clang-format on
    return [&words = byGrade.at(game)](const QString& file) {
        // The position in the list divided by four is the grade: in game 44 word 9 stands at index
        // 6, which gives 1. A word missing from the list would get 4, outside the scale.
        return int(std::ranges::find(words, baseName(file).sliced(5).toInt()) - words.begin()) / 4;
    };
}

TEST(ReadAndCompare, TargetsFollowTheQuestionByTheNamesAlone)
{
    for (int game = 44; game <= 47; ++game) {
        test::forEachPuzzle(game, Language::EN, 12, [&](const PuzzleContext& context, const Puzzle& puzzle) {
            // Lower levels are left out; the naming levels 4, 5 and 18 tested below are among
            // them.
            if (context.level > 20)
                expectTargetsFollowTheQuestion(puzzle, gradeByName(game));
        });
    }
}

// Where every grade of a type is shown, the one next to the asked extreme is wanted as well, unless the
// quality is one of the extremes alone.
TEST(GiveMeAll, NoPictureIsRefusedThatLiesNearerTheAskedExtremeThanOneThatIsWanted)
{
    for (int game : {27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 44, 45, 46, 47}) {
        // The eight levels that ask for all pictures of a quality run from 13 to 20 in the picture
        // games and from 43 to 50 in the word games.
        const int firstLevel = game <= 38 ? 13 : 43;
        const GradeOf gradeOf = game <= 38 ? gradeInSet(game) : gradeByName(game);
        // Stops at the first seed that fails, so one fault does not fill the log with repeats.
        for (std::uint32_t seed = 1; seed <= 25 && !testing::Test::HasFailure(); ++seed) {
            for (int level = firstLevel; level < firstLevel + 8; ++level) {
                SCOPED_TRACE(testing::Message()
                             << "game " << game << ", level " << level << ", seed " << seed);
                const Puzzle puzzle = Visit(game, level, Language::EN, seed).next();
                expectTargetsFollowTheQuestion(puzzle, gradeOf);
                // The last level shows every grade; the one before it all but the nearest to the asked
                // extreme.
                const auto wanted = std::ranges::count_if(
                    puzzle.pieces, [](const Piece& piece) { return piece.target.has_value(); });
                const auto shown = std::ssize(puzzle.pieces);
                const bool lastLevel = level == firstLevel + 7;
                // With 16 pictures on the last level 8 are wanted, or 4 when only full or only
                // empty ones count. The first four levels want half, and the next three a third.
                EXPECT_EQ(wanted, lastLevel ? shown / (fullOrEmpty(spoken(puzzle)) ? 4 : 2)
                                            : shown / (level < firstLevel + 4 ? 2 : 3));
            }
        }
    }
}

TEST(ReadAndCompare, TeachesEachNameWithItsPictureAndThenWithout)
{
    Visit withHint(47, 4);
    withHint.context.puzzleNumber = 2;
    const Puzzle puzzle = withHint.next();
    EXPECT_EQ(spoken(puzzle), "vehl_2");
    EXPECT_EQ(pieceNames(puzzle), "vehl_2 vehl_3 vehl_4 vehl_5 vehl_6 vehl_7");
    // The hint belongs to the asked word vehl_2, and level 5 no longer has any fixed picture.
    EXPECT_EQ(puzzle.fixed.at(0).file, "images/op11_20.png");
    EXPECT_TRUE(Visit(47, 5).next().fixed.empty());

    Visit wrapping(44, 18, Language::RU);
    wrapping.context.puzzleNumber = 3;
    // After word 25, the highest in game 44, the cards go on from 0.
    EXPECT_EQ(pieceNames(wrapping.next()), "anim_25 anim_0 anim_1");
}

TEST(ReadAndCompare, SpeaksBothNamesInEitherOrderUntilLevelThirty)
{
    Visit visit(44, 30);
    std::set<bool> answerFirst;
    for (int count = 0; count < 12; ++count) {
        const Puzzle puzzle = visit.next();
        const QStringList clips = spoken(puzzle).split(' ');
        const QStringList cards = pieceNames(puzzle).split(' ');
        // The first clip is the question itself, so only the names and the word between them are
        // compared.
        EXPECT_THAT(clips.sliced(1), testing::UnorderedElementsAre(cards[0], "_or", cards[1]));
        answerFirst.insert(clips[1] == cards[0]);
    }
    // Twelve puzzles must bring both orders, so that the order heard does not give the answer
    // away.
    EXPECT_EQ(answerFirst.size(), 2U);
    EXPECT_EQ(spoken(Visit(44, 31).next()), "_which_is_big");
}

} // namespace
} // namespace oskelund
