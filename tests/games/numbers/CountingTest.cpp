/*
 * Tests two counting games by counting the pictures again and comparing with the answer card. In
 * the first game every picture counts; in the second only those with the noun and colour of the
 * question, which is read from the spoken clips. Further tests fix the wording per language,
 * including the Korean counting units.
 */
#include "Reading.h"

#include <QRegularExpression>

#include <set>

namespace oskelund::test {
namespace {

using enum Language;

constexpr int countEverything = 23;
constexpr int selectiveAttention = 24;

void expectPlacesOfTheirOwn(const Puzzle& puzzle)
{
    // Pairs have the ordering that a set needs. Two pictures on the same spot leave the set
    // smaller than the list.
    std::set<std::pair<double, double>> places;
    for (const FixedPicture& picture : puzzle.fixed)
        places.emplace(picture.topLeft.x(), picture.topLeft.y());
    EXPECT_EQ(places.size(), puzzle.fixed.size());
}

TEST(CountEverything, TheAnswerIsTheNumberOfPictures)
{
    forEachPuzzle(countEverything, EN, 30, [](const PuzzleContext& context, const Puzzle& puzzle) {
        EXPECT_EQ(answerOf(puzzle), std::ssize(puzzle.fixed));
        EXPECT_EQ(numberOn(puzzle.pieces.front().file), context.level <= 30 ? 3 : 11);
        EXPECT_EQ(puzzle.fixed.front().file.contains("flex_a"), context.level >= 14);
        EXPECT_EQ(gapOf(puzzle), QPoint(1750, 220));
        expectPlacesOfTheirOwn(puzzle);
    });
    EXPECT_EQ(spoken(Visit(countEverything, 1, FR).next()), "_countAndGiveMeThisNumber");
    EXPECT_EQ(spoken(Visit(countEverything, 1, DE).next()), "_countEverythingAndGiveMeThisNumber");
}

TEST(SelectiveAttention, TheAnswerIsTheNumberOfPicturesThatTheQuestionNames)
{
    const QRegularExpression question("^_how_many colr_([1-4]) nopl_([0-4])$");
    forEachPuzzle(selectiveAttention, EN, 30, [&](const PuzzleContext& context, const Puzzle& puzzle) {
        const auto asked = question.match(spoken(puzzle));
        ASSERT_TRUE(asked.hasMatch());
        int sought = 0;
        for (const FixedPicture& picture : puzzle.fixed) {
            // The picture's name carries the noun at index 5 and the colour at index 7. For
            // "_how_many colr_3 nopl_2" these must be 2 and 3 for a picture to count.
            const bool sameNoun = baseName(picture.file).mid(5, 1) == asked.captured(2);
            const bool sameColour = baseName(picture.file).mid(7, 1) == asked.captured(1);
            // Up to level 23 a wrong picture differs in colour only. From 24 on it may instead
            // share only the colour, but it has to share something.
            EXPECT_TRUE(sameNoun || (sameColour && context.level >= 24));
            sought += sameNoun && sameColour;
        }
        EXPECT_EQ(answerOf(puzzle), sought);
        EXPECT_LT(sought, std::ssize(puzzle.fixed));
        EXPECT_TRUE(context.level <= 20 || puzzle.fixed.size() == 22);
        expectPlacesOfTheirOwn(puzzle);
    });
}

TEST(SelectiveAttention, QuestionsFollowEachLanguage)
{
    const std::pair<Language, QString> cases[] = {
        {DE, "_how_many colr_%1_e nopl_2"},   {BR, "_how_many_p_f nopl_2 colr_%1_p_f"},
        {CA, "_how_many nopl_2 colr_%1_p_f"}, {RU, "_how_many colr_%1_p nouh_2"},
        {FA, "_how_many nosp_2 colr_%1"},     {KR, "colr_%1 noun_2 post_subject_ee _how_many"},
    };
    for (const auto& [language, question] : cases) {
        const Puzzle puzzle = Visit(selectiveAttention, 1, language).next();
        // The colour is not known beforehand, so it is taken from the first picture and put in
        // place of %1. This holds because the first picture is one of those asked for.
        EXPECT_EQ(spoken(puzzle), question.arg(baseName(puzzle.fixed.front().file)[7]));
    }
}

// Korean counts with the unit of what is counted: 마리 for the dog, 대 for the car, 권 for the book, 개 for
// the rest.
TEST(SelectiveAttention, KoreanAsksInTheCountingUnitOfTheNoun)
{
    const QRegularExpression question("^colr_[1-8] noun_([0-4]) post_subject_\\w+ (\\w+)$");
    // Indexed by the number of the noun clip, so noun_3 expects _how_many_car.
    const QString asked[] = {"_how_many_animal", "_how_many", "_how_many", "_how_many_car", "_how_many_book"};
    std::set<QString> heard;
    forEachPuzzle(selectiveAttention, KR, 30, [&](const PuzzleContext&, const Puzzle& puzzle) {
        const auto match = question.match(spoken(puzzle));
        ASSERT_TRUE(match.hasMatch()) << spoken(puzzle).toStdString();
        EXPECT_EQ(match.captured(2), asked[match.captured(1).toInt()]) << spoken(puzzle).toStdString();
        heard.insert(match.captured(2));
    });
    // Five nouns give four units, as nouns 1 and 2 share the general one.
    EXPECT_EQ(heard.size(), 4u) << "every unit is asked in some puzzle";
}

} // namespace
} // namespace oskelund::test
