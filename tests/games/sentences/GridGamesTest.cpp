/*
 * Works out the answers of three sentence games independently, by following the spoken English
 * clips, and compares them with the targets and turns of the pieces. For the race and the garden
 * hose, a small listener reports each word with its subject and the name after it, and each test
 * keeps a set of animals that the words change. For the request game, the clauses are sorted into
 * the order in which they are to be carried out. A table at the end checks inflected sentences in
 * other languages directly, without making puzzles.
 */
#include "games/sentences/CatchUp.h"
#include "games/sentences/GardenHose.h"
#include "games/sentences/TimeOrder.h"
#include "testing/Stories.h"

#include <algorithm>
#include <set>

namespace oskelund::sentences {
namespace {

using enum Language;

constexpr int timeOrderGame = 17;
constexpr int catchUpGame = 19;
constexpr int gardenHoseGame = 21;

// Calls `hear` with each word of an English story, the subject it belongs to, and the name after it, if any.
void listen(const Puzzle& puzzle, const std::function<void(const QString&, int, int)>& hear)
{
    // The subject holds until the next "anim_" clip, so one animal can own several verbs. In
    // "anim_4 _showered anme_0 _and anme_1", both "_showered" and "_and" are reported with subject
    // 4, the first with object 0 and the second with object 1. Object names are reported as words
    // too, and the callers' conditions pass over them. value() gives an empty string after the
    // last clip, where indexing would run past the end.
    const QStringList clips = test::spoken(puzzle).split(' ');
    int subject = -1;
    for (int i = 0; i < clips.size(); ++i) {
        if (clips[i].startsWith("anim_"))
            subject = test::numberIn(clips[i]);
        else
            hear(clips[i], subject, test::numberIn(clips.value(i + 1)));
    }
}

std::set<int> animalsWithTarget(const Puzzle& puzzle)
{
    std::set<int> animals;
    for (const Piece& piece : puzzle.pieces) {
        if (piece.target)
            animals.insert(test::numberIn(piece.file));
    }
    return animals;
}

// The animals of an English request, in the order in which it wants them.
std::vector<int> orderAskedFor(const Puzzle& puzzle)
{
    // Names collect in the clause opened last, and a word such as "_afterwards" leaves that clause
    // open. "_give_me anme_8 _after_you_give_me anme_6" puts 8 in main and 6 in earlier, so the
    // result is 6, 8. With "_before_you_give_me" instead, 6 goes to later and the result is 8, 6.
    std::vector<int> earlier, main, later;
    std::vector<int>* clause = &main;
    for (const Clip& clip : puzzle.instruction) {
        if (clip.name.contains("after_you"))
            clause = &earlier;
        else if (clip.name.contains("before_you"))
            clause = &later;
        else if (clip.name == "_give_me" || clip.name == "_hand_me")
            clause = &main;
        else if (clip.name.startsWith("anme_"))
            clause->push_back(test::numberIn(clip.name));
    }
    // The main clause must be appended before the later one, since the vector is returned as the
    // whole order.
    earlier.insert(earlier.end(), main.begin(), main.end());
    earlier.insert(earlier.end(), later.begin(), later.end());
    return earlier;
}

TEST(TimeOrder, ThePiecesTakeTheTurnsThatTheSentenceGivesThem)
{
    test::forEachPuzzle(timeOrderGame, EN, 30, [](const PuzzleContext&, const Puzzle& puzzle) {
        std::vector<int> byTurn(puzzle.pieces.size());
        for (const Piece& piece : puzzle.pieces) {
            // Turns count from 0, and at() throws if an order lies outside the number of pieces.
            byTurn.at(piece.order) = test::numberIn(piece.file);
            // All pieces share one target, so only their order tells a right move from a wrong
            // one.
            EXPECT_EQ(piece.target, QPointF(410, 770));
        }
        EXPECT_EQ(byTurn, orderAskedFor(puzzle));
    });
}

TEST(TimeOrder, SynonymsComeOnlyAfterTheFirstLevelAndNeverMixed)
{
    std::set<int> levelsWithHandMe, levelsWithAfterwards;
    test::forEachPuzzle(timeOrderGame, EN, 150, [&](const PuzzleContext& context, const Puzzle& puzzle) {
        const QStringList clips = test::spoken(puzzle).split(' ');
        // Two unequal bools mean that exactly one of the verbs is there. The list is searched for
        // whole clips, so "_before_you_give_me" does not count as "_give_me".
        EXPECT_NE(clips.contains("_hand_me"), clips.contains("_give_me"));
        if (clips.contains("_hand_me"))
            levelsWithHandMe.insert(context.level);
        if (clips.contains("_afterwards"))
            levelsWithAfterwards.insert(context.level);
    });
    // Comparing whole sets fails in both directions: when a level outside the list uses the word,
    // and when a listed level never does. The many puzzles give each listed level its chance to
    // draw it.
    EXPECT_EQ(levelsWithHandMe, (std::set{4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(levelsWithAfterwards, (std::set{5, 6, 7, 10, 11, 12, 13, 14, 15}));
}

TEST(TimeOrder, ADeveloperHearsEveryRowInTurnAndThenTheLastAgain)
{
    // The same visit must serve the whole loop, because the row moves on from one puzzle to the
    // next although the level stays 1. The thirteenth puzzle repeats row 11.
    test::Visit visit(timeOrderGame, 1);
    visit.context.developer = true;
    for (const int row : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11}) {
        const Puzzle puzzle = visit.next();
        std::vector<int> animals;
        for (const Piece& piece : puzzle.pieces)
            animals.push_back(test::numberIn(piece.file));
        // The sentence takes its animals in the order of the pieces, which is the order of mention
        // and not that of the turns.
        EXPECT_EQ(puzzle.instruction, words(timeOrderSentence(row, animals, EN))) << "row " << row;
    }
}

TEST(CatchUp, TheAnswerIsTheOneCarThatNobodyBeat)
{
    test::forEachPuzzle(catchUpGame, EN, 30, [](const PuzzleContext&, const Puzzle& puzzle) {
        // Everyone starts unbeaten, and each statement strikes out its loser: the object of
        // "_overtook", but the subject of "behind", "_by" and "_lost". "_but_not" also strikes out
        // the subject, as it failed to pass the one named next. So "anim_0 _overtook anme_1
        // _but_not anme_2" removes 1, then 0, and leaves 2.
        std::set<int> unbeaten;
        for (const Piece& piece : puzzle.pieces) {
            unbeaten.insert(test::numberIn(piece.file));
            EXPECT_TRUE(!piece.target || piece.target == QPointF(126, 660));
        }
        listen(puzzle, [&](const QString& word, int subject, int object) {
            if (word.endsWith("_overtook"))
                unbeaten.erase(object);
            else if (word.contains("behind") || word.endsWith("_by") || word == "_but_not" || word == "_lost")
                unbeaten.erase(subject);
        });
        // The set of the unbeaten answers this question only; it would be wrong for a sentence
        // that ends in "_who_lost".
        EXPECT_EQ(puzzle.instruction.back().name, "_who_won");
        EXPECT_EQ(unbeaten.size(), 1);
        EXPECT_EQ(animalsWithTarget(puzzle), unbeaten);
    });
}

TEST(GardenHose, TheAnswersAreTheAnimalsLeftWetOrDry)
{
    test::forEachPuzzle(gardenHoseGame, EN, 50, [](const PuzzleContext& context, const Puzzle& puzzle) {
        // Only those who got water are collected; an animal that is merely named, or is said not
        // to be showered, stays out and counts as dry. With "_by" the subject is the wet one:
        // "anim_4 _showered anme_0 _and_was_showered_by anme_1" leaves 0 and 4 wet and 1 dry.
        std::set<int> wet;
        listen(puzzle, [&](const QString& word, int subject, int object) {
            if (word == "_showered" || word == "_and")
                wet.insert(object);
            else if (word.endsWith("_by") || word == "_is_wet")
                wet.insert(subject);
        });
        const bool asksForWet = puzzle.instruction.back().name.endsWith("wet");
        QPointF place(1300, 650);
        for (const Piece& piece : puzzle.pieces) {
            // Equality serves both questions: if the dry are asked for, an animal missing from the
            // set gives false == false and is an answer.
            const bool answers = wet.contains(test::numberIn(piece.file)) == asksForWet;
            EXPECT_EQ(piece.target, answers ? std::optional(place) : std::nullopt);
            // Only an answer uses up a place, so the answers stand side by side at x 1300, 1450
            // and so on, in the order of the pieces, whatever lies between them.
            place.rx() += answers ? 150 : 0;
        }
        // A puddle must never be the place for a dry animal.
        EXPECT_EQ(puzzle.background.contains("dry"), context.level >= 15);
        // Together with the check above, this keeps questions about the dry to level 15 and up.
        // Questions about the wet may have either background.
        EXPECT_TRUE(asksForWet || puzzle.background.contains("dry"));
    });
}

TEST(GridGames, TheAnswerDoesNotDependOnTheLanguage)
{
    for (const int game : {timeOrderGame, catchUpGame, gardenHoseGame})
        test::expectSameAnswersInAllLanguages(game);
}

TEST(GridGames, NamesAndVerbsAreInflectedByLanguage)
{
    const struct {
        // One pointer type serves all three games, so their sentence functions must keep the same
        // signature.
        decltype(timeOrderSentence)* sentence;
        Language language;
        int row;
        std::vector<int> animals;
        const char* ending;
    } cases[] = {
        {timeOrderSentence, RU, 3, {8, 6}, "_give_me aniv_8 _after_you_give_me aniv_6"},
        {timeOrderSentence,
         DE,
         11,
         {8, 6, 11},
         "aniv_8 _after_you_me_end aniv_11 _gegeben_hast _pause05 _last _give_me aniv_6"},
        {timeOrderSentence,
         KR,
         8,
         {0, 5, 6},
         "anme_0 post_object_du _before_you_give_me anme_5 _and_between_nouns_qua anme_6 post_object_yi "
         "_give_me"},
        {catchUpSentence,
         RU,
         10,
         {0, 6, 7},
         "anim_0 _overtook_f aniv_6 _but_finished_behind_f anig_7 _pause05 _who_won"},
        {catchUpSentence,
         DE,
         14,
         {0, 1, 2},
         "anim_0 _finished_behind anit_1 _ins_ziel _aber_hat aniv_2 _overtook _pause05 _who_won"},
        {catchUpSentence,
         BR,
         15,
         {4, 0, 1},
         "anim_4 _overtook anme_0 _but_was_overtaken_by_s_f anby_1 _pause05 _who_won"},
        // An Arabic verb agrees with its subject, and "was overtaken by" with the one who overtook as well.
        {catchUpSentence, AR, 2, {4, 0}, "anim_4 _won_s_f _pause05 anim_0 _lost_s_m _pause05 _who_lost"},
        {catchUpSentence, AR, 4, {4, 0}, "anim_4 _overtook_s_f anme_0 _pause05 _who_won"},
        {catchUpSentence, AR, 5, {4, 0}, "anim_4 _was_overtaken_by_f_m anme_0 _pause05 _who_won"},
        {gardenHoseSentence,
         AR,
         12,
         {0, 4, 11},
         "anim_0 _was_showered_by_m_f anme_4 _and_was_showered_by_m_m anme_11 _pause05 "
         "_which_animals_are_wet"},
        // "والأرنب": the name says the "and" with it.
        {gardenHoseSentence,
         AR,
         8,
         {4, 0, 1},
         "anim_4 _showered_s_f anme_0 anda_1 _pause05 _which_animals_are_wet"},
        {timeOrderSentence, AR, 6, {4, 0, 1}, "_give_me anme_0 anda_1"},
        {catchUpSentence,
         KR,
         4,
         {5, 0},
         "anim_5 post_subject_in anme_0 post_object_du _overtook _pause05 _who_won"},
        {gardenHoseSentence,
         ES,
         0,
         {4, 9},
         "anim_4 _is_dry_s_f _pause05 anim_9 _is_wet_s_m _pause05 _which_one_is_wet"},
        {gardenHoseSentence,
         RU,
         10,
         {0, 1, 12},
         "anim_0 _showered_f aniv_1 _but_did_not_shower_f aniv_12 _pause05 _which_animals_are_wet"},
        {gardenHoseSentence,
         DE,
         9,
         {6, 2, 8},
         "anim_6 _was_by anvo_2 _showered _but anim_6 _hat aniv_8 _not_showered _pause05 "
         "_which_animals_are_wet"},
        {gardenHoseSentence, DE, 13, {6, 2}, "anim_6 _hat aniv_2 _showered _pause05 _which_one_is_dry"},
        {gardenHoseSentence,
         PT,
         11,
         {4, 0, 1},
         "anim_4 _showered anme_0 _and_was_showered_by_s_f anby_1 _pause05 _which_animals_are_wet"},
        {gardenHoseSentence,
         IT,
         7,
         {7, 3, 6},
         "anim_7 _was_showered_by_s_m anby_3 _pause05 anim_3 _was_showered_by_s_f anby_6 _pause05 "
         "_which_animals_are_wet"},
    };
    for (const auto& c : cases) {
        const QString clips = c.sentence(c.row, c.animals, c.language).join(' ');
        // Only the tail is compared, so a row may leave out how its sentence begins. If the
        // sentence is shorter than the expected ending, right() returns all of it and the
        // comparison fails.
        EXPECT_EQ(clips.right(qstrlen(c.ending)), c.ending);
    }
}

} // namespace
} // namespace oskelund::sentences
