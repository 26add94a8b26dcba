/*
 * Makes the puzzles of one vocabulary course: a single named word to put on the shelf, or a
 * sentence that sends a piece to a place. The level decides which, then the words are drawn,
 * onShelf() or onStar() lays them out, and the instruction is added last. The word at the front of
 * a list is the right one, for layout and instruction alike. A generator keeps state between
 * puzzles, so that a word just named can be avoided.
 */
#include "games/vocabulary/Vocabulary.h"

#include "games/vocabulary/Courses.h"
#include "games/vocabulary/Request.h"
#include "support/Log.h"

namespace oskelund::vocabulary {
namespace {

constexpr int newestWordEvery = 5; // puzzles

// The word with its neighbours in the list: those after it while there are few before it.
std::vector<Word> withDecoys(Word word, int count)
{
    std::vector<Word> words = {word};
    for (int k = 1; k < count; ++k) {
        // Counting back starts two before the word: entry 10 with count 4 gives 8, 7 and 6, and
        // the result never drops below 2. Counting on wraps at the end of the list, so the last of
        // the 4 balls gets 0, 1 and 2.
        const int entry =
            word.entry > count + 1 ? word.entry - k - 1 : (word.entry + k) % wordCount(word.topic);
        words.push_back({word.topic, entry});
    }
    return words;
}

class VocabularyGenerator : public Generator {
public:
    explicit VocabularyGenerator(Course course) : m_course(std::move(course)) {}

    Puzzle generate(const PuzzleContext& context, Random& random, const PictureDatabase&) override
    {
        const Level level = levelOf(context.level);
        return level.exerciseType == wordAlone ? wordPuzzle(context, level, random)
                                               : sentencePuzzle(context, level, random);
    }

private:
    Level levelOf(int number) const
    {
        if (number >= 1 && number <= std::ssize(m_course.levels))
            return m_course.levels[number - 1];
        qCWarning(logApp) << "No vocabulary for level" << number;
        // The piece named last may come from a longer list than the course's own, and the
        // remainder keeps the entry within this one.
        return {.turn = {.first = m_previous % wordCount(m_course.topic)}};
    }

    Puzzle wordPuzzle(const PuzzleContext& context, const Level& level, Random& random)
    {
        const Word word{m_course.topic, entryFor(level.turn, level.learned, context.puzzleNumber, random)};
        // A picture is shown by itself only to introduce it.
        const int count = context.firstInLevel ? level.pieces : std::max(level.pieces, 2);
        m_previous = word.entry;
        m_grown = m_course.growsAfterWordAlone;

        Puzzle puzzle = onShelf({withDecoys(word, count), m_course.wordAloneScale}, random);
        puzzle.instruction = words(saidAlone(word, context.language));
        return puzzle;
    }

    Puzzle sentencePuzzle(const PuzzleContext& context, const Level& level, Random& random)
    {
        const Exercise& exercise = m_course.exercises.at(level.exerciseType - 1);
        const std::vector<Word> pieces = drawPieces(exercise, context, level, random);
        const std::vector<Word> places = othersThan(
            pieces, candidates(exercise.places, context, level.learned, random), level.places, random);
        // Set after drawPieces(), which still needs the entry of the puzzle before.
        m_previous = pieces.front().entry;

        Puzzle puzzle = onStar(m_course.layout, {pieces, shownAt(exercise.pieceScale)},
                               {places, shownAt(exercise.placeScale)}, random);
        puzzle.instruction = words(Request{pieces.front(), context.language}.to(places.front()));
        return puzzle;
    }

    std::vector<Word> drawPieces(const Exercise& exercise, const PuzzleContext& context, const Level& level,
                                 Random& random) const
    {
        const std::vector<Word> pool = candidates(exercise.pieces, context, level.learned, random);
        const int size = int(pool.size());
        switch (exercise.draw) {
        case Draw::Fresh: return {pool[random.betweenAvoiding(0, size - 1, m_previous)]};
        // The pool size serves as both window and learned count, so the first draw in entryFor()
        // spans the pool from 0 to size - 1.
        case Draw::Review: return {pool[entryFor({.window = size}, size, context.puzzleNumber, random)]};
        default: return random.sample(pool, level.pieces);
        }
    }

    int entryFor(const Turn& turn, int learned, int puzzleNumber, Random& random) const
    {
        // Without a window the words go round in order: first 4 and cycle 3 give 4, 5, 6 and 4
        // again for puzzles 0 to 3.
        if (turn.window == 0)
            return turn.first + puzzleNumber % turn.cycle;
        const int newest = learned - 1;
        // Puzzles 4, 9, 14 and so on bring the newest word, unless it was the one just named.
        if ((puzzleNumber + 1) % newestWordEvery == 0 && m_previous != newest)
            return newest;
        const int entry = random.between(learned - turn.window, newest);
        // With 12 words learned and a window of 6, the draw is from 6 to 11. A repeat is redrawn
        // once, from a range of its own, and that result stands even if it repeats again.
        return entry == m_previous ? random.between(learned - turn.redrawWindow, newest) : entry;
    }

    double shownAt(double scale) const { return m_grown ? m_course.wordAloneScale : scale; }

    Course m_course;
    int m_previous = 0; // the entry of the piece that was named last
    bool m_grown = false;
};

} // namespace

std::unique_ptr<Generator> makeGenerator(GameType type)
{
    return std::make_unique<VocabularyGenerator>(courseOf(type));
}

} // namespace oskelund::vocabulary
