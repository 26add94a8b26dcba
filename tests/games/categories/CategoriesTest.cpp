// Each game is solved here from what the person sees and hears, and the puzzle must agree.

#include "games/categories/Picker.h"
#include "support/Error.h"
#include "testing/Attributes.h"
#include "testing/Visit.h"

#include <gmock/gmock.h>

namespace oskelund::test {
namespace {

using testing::ElementsAre;

// These numbers choose the game in Visit and forEachPuzzle.
constexpr int cars = 2, woodenToys = 3, oddOneOut = 4, elephants = 5, analogy = 7;
constexpr int frontBehind = 6, onUnder = 10, leftRight = 11, butterflies = 15, trains = 16;

// As many as the longest round of a mixed level.
constexpr int puzzlesPerLevel = 12;

// Gives the attributes of a picture that is part of the puzzle from the start, one character for
// each category in which pictures can differ. The order of the fixed pictures matters, since the
// tests find sample, header or part by its index.
QString shown(const Puzzle& puzzle, int fixed)
{
    return attributesOf(puzzle.fixed.at(fixed).file);
}

QStringList candidates(const Puzzle& puzzle)
{
    QStringList all;
    for (const Piece& piece : puzzle.pieces)
        all << attributesOf(piece.file);
    return all;
}

// Checks both directions: exactly one piece looks like the answer, and a piece has a target just
// when it does. A decoy that could pass for the answer fails here, and so does an answer without a
// target.
void expectOnlyAnswer(const Puzzle& puzzle, const QString& answer)
{
    EXPECT_EQ(candidates(puzzle).count(answer), 1) << qPrintable(answer);
    for (const Piece& piece : puzzle.pieces)
        EXPECT_EQ(piece.target.has_value(), attributesOf(piece.file) == answer) << qPrintable(piece.file);
}

// Draws puzzles until one meets the condition, for tests that need a certain picture or clip. The
// visit is taken by value, so the caller's own is not moved on.
template <typename Wanted>
Puzzle firstPuzzleWhere(Visit visit, int puzzleNumber, Wanted wanted)
{
    for (int tries = 0; tries < 50000; ++tries) {
        // Set before every try, so that each puzzle drawn is made for the same place in the round.
        visit.context.puzzleNumber = puzzleNumber;
        if (Puzzle puzzle = visit.next(); wanted(puzzle))
            return puzzle;
    }
    // Ends the search with an error where a condition that is never met would otherwise loop
    // forever.
    throw Error("no such puzzle came up");
}

TEST(Categories, OnlyOneCandidateMatchesTheSample)
{
    for (const int game : {cars, woodenToys}) {
        forEachPuzzle(game, Language::EN, puzzlesPerLevel, [](const PuzzleContext&, const Puzzle& puzzle) {
            expectOnlyAnswer(puzzle, shown(puzzle, 0));
            // removeDuplicates() returns how many it took out, so 0 means that no two candidates
            // look alike.
            EXPECT_EQ(candidates(puzzle).removeDuplicates(), 0);
        });
    }
}

TEST(Categories, OnlyTheOddOneHasNoTwin)
{
    forEachPuzzle(oddOneOut, Language::EN, puzzlesPerLevel, [](const PuzzleContext&, const Puzzle& puzzle) {
        const QStringList insects = candidates(puzzle);
        QStringList single;
        for (const QString& insect : insects) {
            EXPECT_LE(insects.count(insect), 3);
            if (insects.count(insect) == 1)
                single << insect;
        }
        // Must stop the check here if it fails, because front() needs an element.
        ASSERT_EQ(single.size(), 1);
        expectOnlyAnswer(puzzle, single.front());
    });
}

TEST(Categories, AnAnalogyShowsThreeHousesAndRepeatsTheChangeOfTheTopRow)
{
    forEachPuzzle(analogy, Language::EN, puzzlesPerLevel, [](const PuzzleContext&, const Puzzle& puzzle) {
        ASSERT_EQ(puzzle.fixed.size(), 3);
        const QString a = shown(puzzle, 0), b = shown(puzzle, 1);
        QString answer = shown(puzzle, 2);
        // Wherever the top row changes from a to b, the third house must start out like a and then
        // takes the value of b. Everything else about it stays.
        for (int i = 0; i < answer.size(); ++i) {
            if (a[i] == b[i])
                continue;
            EXPECT_EQ(answer[i], a[i]) << "the change must apply to the third house too";
            answer[i] = b[i];
        }
        expectOnlyAnswer(puzzle, answer);
    });

    // Between 00000 and 01210 the categories 1, 2 and 3 change. The third house, 20001, has 0 in
    // all of them, so it becomes 21211 and keeps its first and last.
    const Puzzle worked = firstPuzzleWhere(Visit(analogy, 49), 0, [](const Puzzle& puzzle) {
        return shown(puzzle, 0) == "00000" && shown(puzzle, 1) == "01210" && shown(puzzle, 2) == "20001";
    });
    expectOnlyAnswer(worked, "21211");
}

TEST(Categories, TwoPartsMakeOneWholeThatIsNotShown)
{
    for (const int game : {elephants, butterflies, trains}) {
        forEachPuzzle(game, Language::EN, puzzlesPerLevel,
                      [](const PuzzleContext& context, const Puzzle& puzzle) {
                          ASSERT_EQ(puzzle.fixed.size(), 5);
                          // Of the five fixed pictures the last two are the parts to combine.
                          const QString body = shown(puzzle, 3), detail = shown(puzzle, 4);
                          EXPECT_EQ(detail[5], body[2]) << "both parts face the same way";
                          // Below level 25 these three categories of the detail are always 5; from
                          // there on they vary.
                          EXPECT_EQ(detail.mid(2, 3) == "555", context.level < 25);
                          // The whole has the attributes of the body followed by the first five of
                          // the detail. The sixth is the direction, which the body already gives.
                          expectOnlyAnswer(puzzle, body + detail.left(5));
                          // The answer comes first among the pieces, and its place is the same in
                          // all three games.
                          EXPECT_EQ(puzzle.pieces.front().target, QPointF(1570 - 250, 430 - 220));
                      });
    }
}

// The header that is level with a cell, or straight above it. All boxes of the grid have one size.
QString headerOf(const Puzzle& puzzle, QPointF cell, Qt::Orientation along)
{
    // The first two fixed pictures are the headers of the rows, the next two those of the columns.
    const int first = along == Qt::Horizontal ? 0 : 2;
    for (const int header : {first, first + 1}) {
        const QPointF offset = puzzle.fixed[header].topLeft - cell;
        // A header need not line up exactly; less than 20 is close enough. If none does, the empty
        // result makes the comparison of the cell fail.
        if (std::abs(along == Qt::Horizontal ? offset.y() : offset.x()) < 20)
            return shown(puzzle, header);
    }
    return {};
}

TEST(Categories, EachCellTakesTheAnimalOfItsRowWithTheVehicleOfItsColumn)
{
    for (const int game : {frontBehind, onUnder, leftRight}) {
        forEachPuzzle(game, Language::EN, 4, [](const PuzzleContext& context, const Puzzle& puzzle) {
            std::vector<std::pair<QString, QPointF>> cells;
            // From index 4 on, the fixed pictures are cells already filled, except those whose
            // left edge is not above 0. The cell to be filled comes from the target of the answer.
            for (std::size_t i = 4; i < puzzle.fixed.size(); ++i) {
                if (puzzle.fixed[i].topLeft.x() > 0)
                    cells.emplace_back(shown(puzzle, i), puzzle.fixed[i].topLeft);
            }
            for (const Piece& piece : puzzle.pieces) {
                if (piece.target)
                    cells.emplace_back(attributesOf(piece.file), *piece.target);
            }
            // Counts the filled cells and the open one together: one below level 17, two below 25
            // and four from there on.
            EXPECT_EQ(cells.size(), context.level < 17 ? 1 : context.level < 25 ? 2 : 4);
            for (const auto& [pair, cell] : cells)
                EXPECT_EQ(pair,
                          headerOf(puzzle, cell, Qt::Horizontal) + headerOf(puzzle, cell, Qt::Vertical));
            EXPECT_EQ(candidates(puzzle).removeDuplicates(), 0);
        });
    }
}

TEST(Categories, TheVoiceNamesTheRelationThatTheDecoysLack)
{
    // The third attribute of a piece is the index of its clip here: in the first game 0 means
    // prep_12 and 2 means prep_5.
    const std::map<int, QStringList> prepositions = {{frontBehind, {"prep_12", "prep_6", "prep_5"}},
                                                     {onUnder, {"prep_13", "prep_7", "prep_5"}},
                                                     {leftRight, {"prep_8", "prep_9", "prep_5"}}};
    for (const auto& [game, clips] : prepositions) {
        // At level 24 nothing is said yet, so there the grid alone gives the answer.
        EXPECT_EQ(spoken(Visit(game, 24).next()), "");
        Visit visit(game, 66);
        for (int i = 0; i < 20; ++i) {
            const Puzzle puzzle = visit.next();
            EXPECT_THAT(puzzle.introduction,
                        ElementsAre(Clip{"CombineTwoShapes", Clip::Folder::GameInstructions}));
            ASSERT_EQ(puzzle.pieces.size(), 6);
            for (const Piece& piece : puzzle.pieces) {
                const QString fitting = "TheAnimalGoes " + clips[attributesOf(piece.file)[2].digitValue()];
                // The spoken relation must fit the answer and no decoy, or a person who listens
                // could choose rightly and be told otherwise.
                EXPECT_EQ(piece.target.has_value(), spoken(puzzle) == fitting);
            }
        }
    }

    // The Korean "behind" is shared with a game that brings its own verb.
    const Puzzle behind = firstPuzzleWhere(Visit(frontBehind, 66, Language::KR), 0, [](const Puzzle& puzzle) {
        return spoken(puzzle).contains("prep_12");
    });
    EXPECT_EQ(spoken(behind), "TheAnimalGoes prep_12 _is_there");
}

// For each decoy, the categories in which it differs from the answer: "0 23".
QString differences(const Puzzle& puzzle)
{
    QStringList all = candidates(puzzle);
    // Removing duplicates keeps the first of each, so the answer stays in front, and twins among
    // the decoys are listed once.
    all.removeDuplicates();
    QStringList lists;
    for (const QString& decoy : all.mid(1)) {
        QString& list = lists.emplace_back();
        // An answer 4800 and a decoy 4810 would give "2". A category is written as one digit, so
        // the lists stay readable up to category 9.
        for (int i = 0; i < decoy.size(); ++i)
            list += decoy[i] != all.front()[i] ? QString::number(i) : "";
    }
    return lists.join(' ');
}

TEST(Categories, DecoysDifferAsTheLevelAndThePuzzleNumberSay)
{
    // The expected text has one group for each different decoy, in the order of the pieces. For
    // the cars at level 7, puzzle 2 has a decoy that differs in category 1 alone, and puzzle 5 one
    // that differs in all four.
    const struct {
        int game, level, puzzleNumber;
        const char* differences;
    } cases[] = {
        {cars, 7, 2, "1"},
        {cars, 7, 5, "0123"},
        {cars, 33, 5, "0 1 01"}, // the round leaves out level 32
        {cars, 38, 4, "1 2 3"},  // and here repeats level 37
        {cars, 40, 0, "0 0 03 03"},
        {cars, 99, 0, "0 1 2 012"},
        {analogy, 46, 4, "2 1 0"},
        {oddOneOut, 12, 1, "012 012"},
        {oddOneOut, 46, 1, "0 12 3"},
        {elephants, 25, 0, "9 789"},
        {elephants, 50, 11, "7 8 9"},
        {woodenToys, 13, 4, "3 3"},
        {woodenToys, 24, 0, "2 2 12"},
        {frontBehind, 10, 0, "04"},
    };
    for (const auto& c : cases) {
        Visit visit(c.game, c.level);
        visit.context.puzzleNumber = c.puzzleNumber;
        EXPECT_EQ(differences(visit.next()), c.differences) << "game " << c.game << ", level " << c.level;
    }
}

TEST(Categories, AWoodenToyIsNamedInTheWordOrderOfTheLanguage)
{
    const auto blueCat = [](const Puzzle& puzzle) { return candidates(puzzle).front() == "4800"; };
    // The same blue cat takes the colour before the noun in English, German and Russian, and after
    // it in Spanish, Catalan and Persian.
    const std::pair<Language, const char*> cases[] = {
        {Language::EN, "colr_3 anml_1"},     {Language::DE, "colr_3_e anml_1"},
        {Language::ES, "anim_1 colr_3_s_m"}, {Language::CA, "anim_1 colr_3_s_m"},
        {Language::RU, "colr_3_m anim_1"},   {Language::FA, "ansp_1 colr_3"},
    };
    for (const auto& [language, words] : cases) {
        const Puzzle puzzle = firstPuzzleWhere(Visit(woodenToys, 20, language), 1, blueCat);
        EXPECT_EQ(spoken(puzzle), words);
        EXPECT_EQ(puzzle.fixed.front().file, "images/woho_4800.png");
        EXPECT_EQ(puzzle.fixed.front().scale, 0.75);
        // The toy belongs exactly where its sample lies.
        EXPECT_EQ(puzzle.pieces.front().target, puzzle.fixed.front().topLeft);
        // At level 9 the voice names the animal alone, with the same clip in all these languages.
        EXPECT_EQ(spoken(firstPuzzleWhere(Visit(woodenToys, 9, language), 0, blueCat)), "anim_1");
    }

    // Without an article German shows the gender in the colour: "blaue Katze", "blauer Elefant".
    const std::pair<const char*, const char*> germanToys[] = {
        {"4000", "colr_3_er anml_7"},  {"4200", "colr_3_es anml_13"}, {"4700", "colr_3_e anml_18"},
        {"4900", "colr_3_er anml_19"}, {"4400", "colr_3_es anml_15"},
    };
    for (const auto& [toy, words] : germanToys) {
        const auto named = [toy](const Puzzle& puzzle) { return candidates(puzzle).front() == toy; };
        EXPECT_EQ(spoken(firstPuzzleWhere(Visit(woodenToys, 20, Language::DE), 1, named)), words) << toy;
    }
}

TEST(Picker, ReportsThatNoPictureFits)
{
    Random random(1);
    // No car has attributes that begin with 9, so the picker has nothing to choose from and must
    // throw.
    EXPECT_THROW(categories::Picker(pictures(), PictureTable::Cars, random).pick("9"), Error);
}

} // namespace
} // namespace oskelund::test
