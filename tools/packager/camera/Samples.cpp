#include "camera/Samples.h"

#include "families/ToyPairs.h"
#include "games/PuzzleSource.h"
#include "puzzle/Instruction.h"

#include <QRegularExpression>

namespace oskelund::packager {
namespace {

// A rare pairing, such as a green dinosaur with a yellow car, comes once in some fifty puzzles of its level.
constexpr std::uint32_t seedsTried = 400;

QStringList wordsIn(const QString& text)
{
    static const QRegularExpression gaps("[^a-z]+");
    return text.toLower().split(gaps, Qt::SkipEmptyParts);
}

// Words of a legend that a puzzle can show or say, such as "green", "dinosaur" or "behind".
QStringList wordsOf(const QString& legend)
{
    static const QSet<QString> general = {
        "notice",  "the",      "with",      "and",     "give",   "take",      "put",        "find",
        "which",   "one",      "all",       "this",    "that",   "then",      "what",       "who",
        "from",    "into",     "same",      "learn",   "word",   "easy",      "more",       "even",
        "there",   "only",     "need",      "your",    "first",  "each",      "target",     "arrange",
        "combine", "mentally", "integrate", "objects", "facing", "different", "directions", "change"};
    QStringList words;
    for (const QString& word : wordsIn(legend)) {
        if (word.size() > 2 && !general.contains(word))
            words << word;
    }
    return words;
}

// Whether a word of a puzzle names what a legend's word does: "cars" a car but not a cart, and "planes" an
// airplane, which is a kind of plane.
bool names(const QString& puzzleWord, const QString& legendWord)
{
    const bool plural = legendWord.endsWith('s') && legendWord.size() > 3;
    return puzzleWord.endsWith(legendWord) || (plural && puzzleWord.endsWith(legendWord.chopped(1)));
}

int countNamed(const QStringList& legendWords, const QStringList& puzzleWords)
{
    return int(std::ranges::count_if(legendWords, [&](const QString& legendWord) {
        return std::ranges::any_of(puzzleWords, [&](const QString& word) { return names(word, legendWord); });
    }));
}

} // namespace

SampleFinder::SampleFinder(const QString& packageDir)
    : m_database(packageDir + "/images.sqlite"), m_scenes(StoredScenes::load(packageDir + "/scenes.xml")),
      m_clips(packageDir), m_pictureWords(toyPictureWords(m_database))
{
}

Sample SampleFinder::find(const Game& game, int level, const QString& legend) const
{
    const QStringList words = wordsOf(legend);
    const Score full{int(words.size()), int(words.size())};
    Sample best{1, 0};
    std::optional<Score> bestScore;
    for (std::uint32_t seed = 1; seed <= seedsTried && bestScore != full; ++seed) {
        Rehearsal rehearsal({.game = game, .level = level, .language = Language::EN}, seed, m_database,
                            m_scenes);
        const int sceneIndex = rehearsal.context.sceneIndex;
        const Score score = scoreOf(rehearsal.next(), words);
        if (!bestScore || score > *bestScore)
            std::tie(best, bestScore) = std::pair(Sample{seed, sceneIndex}, score);
    }
    return best;
}

Puzzle SampleFinder::puzzleOf(const Game& game, int level, const Sample& sample) const
{
    Rehearsal rehearsal({.game = game, .level = level, .language = Language::EN}, sample.seed, m_database,
                        m_scenes);
    return rehearsal.next();
}

// The instruction counts as one whole, and so does each picture but the distractors.
SampleFinder::Score SampleFinder::scoreOf(const Puzzle& puzzle, const QStringList& legendWords) const
{
    QString spoken;
    for (const Clip& clip : clipsToSpeak(puzzle, true))
        spoken += ' ' + clip.name + ' ' +
                  m_clips.find(clip.file(Language::EN)).value_or(ClipIndex::Entry{}).wording;
    std::vector<QStringList> parts = {wordsIn(spoken), wordsIn(puzzle.background)};
    const auto addPicture = [&](const QString& file) {
        parts.push_back(wordsIn(file + ' ' + m_pictureWords.value(file)));
    };
    for (const FixedPicture& picture : puzzle.fixed)
        addPicture(picture.file);
    // A distractor shows what the legend does not tell of, such as the toy placed under the car where the
    // legend has it behind.
    for (const Piece& piece : puzzle.pieces) {
        if (piece.target)
            addPicture(piece.file);
    }

    Score score{0, 0};
    QStringList all;
    for (const QStringList& part : parts) {
        score.together = std::max(score.together, countNamed(legendWords, part));
        all += part;
    }
    score.named = countNamed(legendWords, all);
    return score;
}

} // namespace oskelund::packager
