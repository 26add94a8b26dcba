/*
 * Tests requests that tell the player where a thing may go, mostly by naming the places where it
 * may not. expectSolvableByEar compares the meanings heard with the meanings shown in the
 * pictures, for four games and every language. The other tests fix the number of pieces and places
 * per level and the exact clips of chosen requests.
 */
#include "testing/Naming.h"

#include <QRegularExpression>

namespace oskelund::negation {
namespace {

using namespace test;
using enum Language;
using vocabulary::Topic;

constexpr int colours = 72, animals = 73, family = 74, home = 75;

void expectSolvableByEar(const PuzzleContext& context, const Puzzle& puzzle)
{
    expectOneAnswer(puzzle);
    // A negated request first says where the thing may go, in every language.
    static const QRegularExpression whereItMayGo(
        R"(\b(_on_a_colour|_to_an_animal|_to_any_animal|_to_someone|_somewhere)\b)");
    // Counting from 0, puzzles 0 and 1 are negated, 2 is plain, 3 and 4 are negated, and 5 is
    // plain.
    const bool negated = (context.puzzleNumber + 1) % 3 != 0;
    EXPECT_EQ(spoken(puzzle).contains(whereItMayGo), negated);

    QStringList named = {meaningShown(puzzle.pieces.front().file)};
    for (const FixedPicture& place : puzzle.fixed) {
        // Picks every place but the answer for a negated request, and the answer alone for a plain
        // one. With places A, B and C and the answer B, the first names A and C, the second only
        // B.
        if ((place.file == placeOfAnswer(puzzle)) != negated)
            named << meaningShown(place.file);
    }
    // The joined texts also compare the order: first the thing moved, then the places as they are
    // stored.
    EXPECT_EQ(meaningsHeard(puzzle).join(", "), named.join(", "));
}

TEST(Negation, NamesEveryPlaceButTheAnswerExceptInEveryThirdPuzzle)
{
    for (const int game : {colours, animals, family, home}) {
        for (const Language language : allLanguages)
            forEachPuzzle(game, language, 6, expectSolvableByEar);
    }
}

TEST(Negation, LevelsAddPiecesThenPlacesAndAlternateWhatIsMoved)
{
    const struct {
        int game;
        int level;
        size_t pieces;
        size_t places;
        Topic moved;
    } cases[] = {
        {colours, 1, 1, 2, Topic::Animals},  {colours, 8, 4, 2, Topic::Balls},
        {animals, 31, 4, 5, Topic::Animals}, {family, 33, 2, 3, Topic::Animals},
        {family, 42, 3, 4, Topic::Balls},    {home, 50, 4, 5, Topic::Family},
    };
    for (const auto& [game, level, pieces, places, moved] : cases) {
        const Puzzle puzzle = Visit(game, level).next();
        EXPECT_EQ(puzzle.pieces.size(), pieces) << level;
        EXPECT_EQ(puzzle.fixed.size(), places) << level;
        EXPECT_EQ(wordShown(puzzle.pieces.front().file).topic, moved) << level;
    }
}

TEST(Negation, SpeaksItsOwnFormsOfPeopleAndAnimals)
{
    const struct {
        int game;
        Language language;
        const char* answer;
        const char* other;
        int puzzleNumber;
        const char* clips;
    } cases[] = {
        {family, CN, "op08_23", "op08_30", 2, "_bring noun_1 _to_hand fami_4"},
        // "zum Baby", never "zu Baby": German names a person with the article.
        {family, DE, "op08_23", "op08_30", 0, "_take the_f noun_1 _to_someone _but_not _to_zum famd_6"},
        {family, RU, "op08_23", "op08_30", 0, "otnesi noun_1 _to_someone _but_not _to famd_6"},
        {animals, AR, "flex_a5", "flex_a11", 0, "_take noun_1 _to_an_animal anme_11"},
        {animals, DE, "flex_a5", "flex_a11", 0, "_take the_f noun_1 _to_an_animal _but_not anzu_11"},
    };
    for (const auto& each : cases) {
        Visit visit(each.game, 2, each.language);
        const auto isWanted = [&](const Puzzle& puzzle) {
            return puzzle.pieces[0].file == imageFile("lang_1100") &&
                   puzzle.fixed[0].file == imageFile(each.answer) &&
                   puzzle.fixed[1].file == imageFile(each.other);
        };
        QString clips;
        // Draws puzzles until the wanted thing, answer and other place come together. The puzzle
        // number is set again each time because it decides whether the request is negated. If no
        // draw fits, clips stays empty and the comparison below fails.
        for (int tries = 0; tries < 30000 && clips.isEmpty(); ++tries) {
            visit.context.puzzleNumber = each.puzzleNumber;
            if (const Puzzle puzzle = visit.next(); isWanted(puzzle))
                clips = spoken(puzzle);
        }
        EXPECT_EQ(clips, QString(each.clips));
    }
}

} // namespace
} // namespace oskelund::negation
