/*
 * Tests the word card games, above all reading and writing, in which cards and pictures have to
 * match. puzzleAt builds one chosen puzzle from a fresh visit, cards lists its pieces in their
 * stored order, and solution lists those with a target from left to right. The tests compare these
 * lists with fixed names, with the pictures, or with another level. The last test compares the
 * contents of the card files.
 */
#include "storage/Files.h"
#include "testing/Described.h"
#include "testing/Folders.h"
#include "testing/Visit.h"

#include <QRegularExpression>
#include <QSet>

namespace oskelund {
namespace {

using enum Language;
using test::baseName;
using test::Visit;

constexpr int reading = 42;
constexpr int writing = 43;

Puzzle puzzleAt(int game, int level, int puzzleNumber, Language language = EN, std::uint32_t seed = 1)
{
    Visit visit(game, level, language, seed);
    // The number has to be set before next, which builds the puzzle from it. With a fresh visit
    // and the same seed, two calls can be compared.
    visit.context.puzzleNumber = puzzleNumber;
    return visit.next();
}

QStringList cards(const Puzzle& puzzle)
{
    QStringList names;
    for (const Piece& piece : puzzle.pieces)
        names << baseName(piece.file);
    return names;
}

// The solved phrase, from the left.
QStringList solution(const Puzzle& puzzle)
{
    // The map sorts by x, so the phrase comes out as it looks on the screen, also for languages
    // written from the right. Decoys have no target and are left out. Two targets at the same x
    // would overwrite each other.
    std::map<double, QString> slotted;
    for (const Piece& piece : puzzle.pieces) {
        if (piece.target)
            slotted[piece.target->x()] = baseName(piece.file);
    }
    QStringList names;
    for (const auto& [x, name] : slotted)
        names << name;
    return names;
}

// "size noun" of size_1_s_m and noun_0.
QString kinds(const QStringList& names)
{
    QStringList stems;
    for (const QString& name : names)
        stems << name.first(4);
    return stems.join(' ');
}

TEST(Reading, DecoysAreTheOtherWordsOfTheKindAndThenNounsButNotTheTable)
{
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        // The picture varies with the seed between small and large. Decoys follow the right word
        // in a circle: size_1 is followed by size_2 and size_0. The nouns after noun_4 start at
        // noun_6, as noun_5 is left out, and wrap round to noun_3.
        const Puzzle puzzle = puzzleAt(reading, 41, 4, EN, seed);
        const bool small = puzzle.fixed.at(0).file == "images/lang_4100.png";
        EXPECT_EQ(test::spoken(puzzle), small ? "size_1 noun_4" : "size_2 noun_4");
        EXPECT_EQ(cards(puzzle).join(' '),
                  (small ? "size_1 noun_4 size_2 size_0" : "size_2 noun_4 size_0 size_1") +
                      QString(" noun_6 noun_7 noun_8 noun_9 noun_0 noun_1 noun_2 noun_3"));
    }
}

TEST(Reading, NumberDecoysAgreeWithTheNoun)
{
    EXPECT_EQ(cards(puzzleAt(reading, 52, 1, RU)).join(' '), "numb_2_f numb_3 numb_0 numb_1_f_f_f noim_2");
}

TEST(Reading, TheFirstLevelsMoveThePictureToItsWord)
{
    const Puzzle puzzle = puzzleAt(reading, 1, 7, BR);
    EXPECT_EQ(puzzle.fixed.at(0).file, "words/BR/noun_2.png");
    EXPECT_EQ(cards(puzzle), QStringList{"lang_2000"});
}

TEST(Reading, SizePairsShowOneNounSmallAndThenLarge)
{
    Visit visit(reading, 34);
    // Set once, as next moves on by itself: two puzzles for noun 4, then two for noun 6, with 5
    // passed over.
    visit.context.puzzleNumber = 4;
    for (const char* picture : {"lang_4100", "lang_4200", "lang_6100", "lang_6200"})
        EXPECT_EQ(baseName(visit.next().fixed.at(0).file), picture);
}

TEST(Literacy, SolvedPhrasesReadInTheOrderAndDirectionOfTheirLanguage)
{
    struct Case {
        int readingLevel;
        int writingLevel;
        Language language;
        QString fromTheLeft;
    };
    // clang-format off
    const Case cases[] = {
        {58, 24, EN, "size colr noun"},
        {58, 24, AR, "colr size noun"},
        {98, 64, FA, "colr nosp prep noun"},
        {88, 54, KR, "noun prep noun"},
        {40, 18, FR, "size noun"},
        {95, 61, CA, "size noun prep noun"},
    };
    // clang-format on
    for (const auto& [readingLevel, writingLevel, language, fromTheLeft] : cases) {
        EXPECT_EQ(kinds(solution(puzzleAt(reading, readingLevel, 0, language))), fromTheLeft);
        EXPECT_EQ(kinds(solution(puzzleAt(writing, writingLevel, 0, language))), fromTheLeft);
    }
    EXPECT_TRUE(kinds(solution(puzzleAt(writing, 34, 0, FR))).startsWith("numb size"));
}

TEST(Literacy, SomeLanguagesRepeatTheLevelBeforeNumberPhrases)
{
    // Spelling out std::tuple in the first entry fixes the type for the plain braces after it. The
    // last two numbers are the level asked for and the level whose cards must appear in its place.
    for (const auto& [game, level, playedAs] : {std::tuple(reading, 44, 43),
                                                {reading, 57, 43},
                                                {reading, 79, 62},
                                                {writing, 20, 19},
                                                {writing, 45, 28}}) {
        for (const Language language : {CN, KR, AR})
            EXPECT_EQ(cards(puzzleAt(game, level, 3, language)),
                      cards(puzzleAt(game, playedAs, 3, language)));
    }
}

TEST(Literacy, TheSolutionDescribesThePictures)
{
    const auto check = [](const PuzzleContext&, const Puzzle& puzzle) {
        QStringList words = solution(puzzle);
        if (puzzle.fixed.size() == 1) {
            // A fixed word card means that the roles are reversed and the piece is the picture, as
            // on the first reading level.
            const QString fixed = puzzle.fixed[0].file;
            EXPECT_TRUE(fixed.startsWith("words") ? test::describes({baseName(fixed)}, puzzle.pieces[0].file)
                                                  : test::describes(words, fixed));
            return;
        }
        const int preposition = int(words.indexOf(QRegularExpression("prep_.")));
        // The flag serves as an index into the two pictures. With prep_0 or prep_2, the words
        // before the preposition belong to fixed[1] and the rest to fixed[0]; with the others it
        // is the other way round. The second part still contains the preposition. This relies on
        // English order from left to right.
        const bool objectInFront = words[preposition] == "prep_0" || words[preposition] == "prep_2";
        EXPECT_TRUE(test::describes(words.first(preposition), puzzle.fixed[objectInFront].file));
        EXPECT_TRUE(test::describes(words.sliced(preposition), puzzle.fixed[!objectInFront].file));
    };
    test::forEachPuzzle(reading, EN, 10, check);
    test::forEachPuzzle(writing, EN, 10, check);
}

TEST(Writing, TheOneWordBehindShowsTheSameSceneAsTheWholePhrase)
{
    // The difference between two corners compares how the pictures lie to each other, wherever the
    // scene stands as a whole.
    const auto offset = [](const Puzzle& puzzle) {
        return puzzle.fixed.at(0).topLeft - puzzle.fixed.at(1).topLeft;
    };
    EXPECT_EQ(offset(puzzleAt(writing, 52, 2)), offset(puzzleAt(writing, 53, 2)));
}

// Two clips may be worded alike, and then their cards are the same picture.
TEST(WordCards, NoPuzzleShowsTheSameTextTwice)
{
    QHash<QString, size_t> looks;
    const auto check = [&](const PuzzleContext&, const Puzzle& puzzle) {
        QSet<size_t> seen;
        for (const Piece& piece : puzzle.pieces) {
            // Each file is read once and its hash kept for later puzzles. Cards with different
            // names but equal contents share a hash, so seen ends up smaller than the number of
            // pieces.
            if (!looks.contains(piece.file))
                looks[piece.file] = qHash(readFile(test::packageDir() + '/' + piece.file));
            seen << looks[piece.file];
        }
        EXPECT_EQ(seen.size(), std::ssize(puzzle.pieces)) << qPrintable(cards(puzzle).join(' '));
    };
    for (const Language language : allLanguages) {
        for (const int game : {reading, writing, 44, 45, 46, 47})
            test::forEachPuzzle(game, language, 10, check);
    }
}

} // namespace
} // namespace oskelund
