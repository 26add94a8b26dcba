#include "camera/Samples.h"

#include "families/ToyPairs.h"
#include "games/PuzzleSource.h"
#include "games/vocabulary/WordForms.h"
#include "puzzle/Instruction.h"
#include "support/Error.h"

#include <QRegularExpression>

namespace oskelund::packager {
namespace {

// A rare pairing, such as a green dinosaur with a yellow car, comes once in some fifty puzzles of its level.
constexpr std::uint32_t seedsTried = 400;

const QSet<QString>& generalWords()
{
    static const QSet<QString> general = {
        "notice",  "the",    "with",      "and",        "give",    "take",     "put",
        "find",    "which",  "one",       "all",        "this",    "that",     "then",
        "what",    "who",    "from",      "into",       "same",    "learn",    "word",
        "easy",    "more",   "even",      "there",      "only",    "need",     "your",
        "first",   "each",   "target",    "arrange",    "combine", "mentally", "integrate",
        "objects", "facing", "different", "directions", "change",  "you"};
    return general;
}

// Words that tell where a thing is or goes, who does what to whom and how the parts of a task join: "on" is
// not "under", "and on top of the bunny" not "which lives on top of the bunny", "sprayed the bunny" not
// "was sprayed by the bunny".
const QSet<QString>& relationWords()
{
    static const QSet<QString> relations = {
        "on",     "under",  "behind", "in",      "front",  "of",    "top",   "next",  "to",
        "inside", "into",   "onto",   "between", "middle", "left",  "right", "above", "below",
        "over",   "beside", "near",   "around",  "and",    "which", "who",   "but",   "not",
        "or",     "both",   "was",    "were",    "by",     "after", "before"};
    return relations;
}

// Words that the legends shorten or say otherwise than the puzzles.
const QHash<QString, QString>& sameThings()
{
    static const QHash<QString, QString> same = {
        {"dino", "dinosaur"}, {"plane", "airplane"}, {"colour", "color"}, {"violet", "purple"}};
    return same;
}

// A legend moves one thing where it asks to take, put or give it, and names that thing first, unless it
// orders several moves ("Give me the giraffe, after you give me the bear").
bool movesFirstNamed(const QString& legend)
{
    const QStringList words = wordsIn(legend);
    return !words.isEmpty() && QStringList{"take", "put", "give"}.contains(words.front()) &&
           !words.contains("after") && !words.contains("before");
}

int countNamed(const QStringList& legendWords, const QStringList& puzzleWords)
{
    return int(std::ranges::count_if(legendWords, [&](const QString& legendWord) {
        return std::ranges::any_of(puzzleWords, [&](const QString& word) { return names(word, legendWord); });
    }));
}

// Whether the puzzle's words say every legend word, one after the other.
bool saysInOrder(const QStringList& legendWords, const QStringList& puzzleWords)
{
    auto next = puzzleWords.begin();
    for (const QString& legendWord : legendWords) {
        next = std::find_if(next, puzzleWords.end(),
                            [&](const QString& word) { return names(word, legendWord); });
        if (next == puzzleWords.end())
            return false;
        ++next;
    }
    return true;
}

// The relation words from the first word of a match to its last. "not on red and not on yellow" tells what
// "not on red or yellow" does, and a list "green, yellow or orange" what "green or yellow or orange" does.
QStringList relationsBetween(const QStringList& words, qsizetype first, qsizetype last)
{
    QStringList relations;
    for (qsizetype i = first; i <= last; ++i) {
        if (relationWords().contains(words[i]))
            relations << words[i];
    }
    for (qsizetype i = 0; i + 2 < relations.size(); ++i) {
        const qsizetype denied = relations.lastIndexOf("not", i);
        if (relations[i] == "and" && relations[i + 1] == "not" && denied >= 0 && denied + 1 < i &&
            relations[denied + 1] == relations[i + 2]) {
            relations[i] = "or";
            relations.remove(i + 1, 2);
        }
    }
    relations.erase(std::ranges::unique(
                        relations, [](const QString& a, const QString& b) { return a == "or" && b == "or"; })
                        .begin(),
                    relations.end());
    return relations;
}

// Whether the puzzle's words say the legend's named words in its order, with the same relation words among
// them: "put the orange ball under the red couch" does not say "Put the orange ball on the red couch".
bool saysAsTold(const QStringList& legend, const QStringList& legendWords, const QStringList& puzzleWords)
{
    if (!saysInOrder(legendWords, puzzleWords))
        return false;
    if (legendWords.isEmpty())
        return true;
    const auto at = [](const QStringList& words, const QString& named, qsizetype from) {
        for (qsizetype i = from; i < words.size(); ++i) {
            if (names(words[i], named))
                return i;
        }
        return qsizetype(-1);
    };
    const qsizetype legendFirst = at(legend, legendWords.front(), 0);
    qsizetype legendLast = legendFirst;
    for (const QString& named : legendWords.mid(1))
        legendLast = at(legend, named, legendLast + 1);
    if (legendFirst < 0 || legendLast < 0)
        return false;
    const QStringList told = relationsBetween(legend, legendFirst, legendLast);
    // Each place where the puzzle says the first named word may begin the match.
    for (qsizetype first = at(puzzleWords, legendWords.front(), 0); first >= 0;
         first = at(puzzleWords, legendWords.front(), first + 1)) {
        qsizetype last = first;
        for (const QString& named : legendWords.mid(1)) {
            last = at(puzzleWords, named, last + 1);
            if (last < 0)
                return false;
        }
        if (relationsBetween(puzzleWords, first, last) == told)
            return true;
    }
    return false;
}

// The pictures of the word lists, and those of the chains' people and animals, are named by numbers: each
// shows what its English clip says.
QHash<QString, QString> wordListPictureWords(const ClipIndex& clips)
{
    using namespace vocabulary;
    const auto wording = [&](const QStringList& names) {
        QString said;
        for (const QString& name : names)
            said += ' ' + clips.find(Clip{name}.file(Language::EN)).value_or(ClipIndex::Entry{}).wording;
        return said;
    };
    QHash<QString, QString> words;
    for (const Topic topic : {Topic::Animals, Topic::Balls, Topic::Colours, Topic::Family, Topic::Home,
                              Topic::Vehicles, Topic::Food}) {
        for (int entry = 0; entry < wordCount(topic); ++entry) {
            const Word word{topic, entry};
            words[imageFile(word.picture())] += wording(saidAlone(word, Language::EN));
        }
    }
    constexpr int chainCast = 20;
    for (int member = 0; member < chainCast; ++member) {
        words[imageFile("fami_0" + QString::number(member))] += wording({"fami_" + QString::number(member)});
        words[imageFile("anim_a" + QString::number(member))] += wording({"anim_" + QString::number(member)});
    }
    return words;
}

} // namespace

bool legendsTellTasks(const Game& game)
{
    using enum GameType;
    static const QSet<GameType> telling = {LanguageComprehension,
                                           Houses,
                                           TimeOrder,
                                           CatchUp,
                                           GardenHose,
                                           CarriesOrRides,
                                           VocabularyAnimals,
                                           VocabularyColors,
                                           VocabularyFamily,
                                           VocabularyHome,
                                           VocabularyAnimals2,
                                           VocabularyVehicles,
                                           VocabularyFood,
                                           Carrot,
                                           Cart,
                                           PushPullFamily,
                                           PushPullAnimals,
                                           NegationColors,
                                           NegationAnimals,
                                           NegationFamily,
                                           NegationHome};
    return telling.contains(game.type);
}

QStringList wordsIn(const QString& text)
{
    static const QRegularExpression gaps("[^a-z]+");
    return text.toLower().split(gaps, Qt::SkipEmptyParts);
}

QStringList namedWords(const QString& legend)
{
    QStringList words;
    for (const QString& word : wordsIn(legend)) {
        if (word.size() > 2 && !generalWords().contains(word))
            words << word;
    }
    return words;
}

bool names(const QString& puzzleWord, const QString& legendWord)
{
    const auto forms = [](const QString& word) {
        QStringList forms = {word};
        if (word.endsWith("es"))
            forms << word.chopped(2);
        if (word.endsWith('s'))
            forms << word.chopped(1);
        for (QString& form : forms)
            form = sameThings().value(form, form);
        return forms;
    };
    const QStringList legendForms = forms(legendWord);
    return std::ranges::any_of(forms(puzzleWord),
                               [&](const QString& form) { return legendForms.contains(form); });
}

SampleFinder::SampleFinder(const QString& packageDir, std::uint32_t seedsForATask)
    : m_seedsForATask(seedsForATask), m_database(packageDir + "/images.sqlite"),
      m_scenes(StoredScenes::load(packageDir + "/scenes.xml")), m_clips(packageDir),
      m_pictureWords(toyPictureWords(m_database)), m_listWords(wordListPictureWords(m_clips))
{
    m_pictureWords.insert(m_listWords);
    for (const QString& words : std::as_const(m_listWords)) {
        for (const QString& word : wordsIn(words)) {
            m_thingWords.insert(word);
            // Plurals name the same things: "roller blades".
            if (word.endsWith('s'))
                m_thingWords.insert(word.chopped(1));
            m_thingWords.insert(word + 's');
        }
    }
}

Sample SampleFinder::find(const Game& game, int level, const QString& legend,
                          std::optional<std::uint32_t> lastSeed) const
{
    const QStringList words = namedWords(legend);
    const bool task = legendsTellTasks(game) && !words.isEmpty();
    const bool moves = movesFirstNamed(legend);
    if (task && lastSeed) {
        Rehearsal rehearsal({.game = game, .level = level, .language = Language::EN}, *lastSeed, m_database,
                            m_scenes);
        const Sample sample{*lastSeed, rehearsal.context.sceneIndex};
        if (showsTask(rehearsal.next(), legend, words, moves))
            return sample;
    }
    const Score full{int(words.size()), int(words.size())};
    Sample best{1, 0};
    std::optional<Score> bestScore;
    const std::uint32_t tries = task ? m_seedsForATask : seedsTried;
    for (std::uint32_t seed = 1; seed <= tries && bestScore != full; ++seed) {
        Rehearsal rehearsal({.game = game, .level = level, .language = Language::EN}, seed, m_database,
                            m_scenes);
        const Sample sample{seed, rehearsal.context.sceneIndex};
        const Puzzle puzzle = rehearsal.next();
        if (task && showsTask(puzzle, legend, words, moves))
            return sample;
        if (task)
            continue;
        const Score score = scoreOf(puzzle, words);
        if (!bestScore || score > *bestScore)
            std::tie(best, bestScore) = std::pair(sample, score);
    }
    if (task)
        throw Error(QStringLiteral("No puzzle of level %1 of game %2 shows its legend \"%3\" (%4 tried)")
                        .arg(level)
                        .arg(game.index)
                        .arg(legend)
                        .arg(tries));
    return best;
}

Puzzle SampleFinder::puzzleOf(const Game& game, int level, const Sample& sample) const
{
    Rehearsal rehearsal({.game = game, .level = level, .language = Language::EN}, sample.seed, m_database,
                        m_scenes);
    return rehearsal.next();
}

QStringList SampleFinder::spokenWords(const Puzzle& puzzle) const
{
    QString spoken;
    for (const Clip& clip : puzzle.instruction)
        spoken += ' ' + m_clips.find(clip.file(Language::EN)).value_or(ClipIndex::Entry{}).wording;
    return wordsIn(spoken);
}

QStringList SampleFinder::pictureWords(const QString& file) const
{
    return wordsIn(file + ' ' + m_pictureWords.value(file));
}

QStringList SampleFinder::thingsNamedIn(const QStringList& words) const
{
    QStringList things;
    for (const QString& word : words) {
        if (!generalWords().contains(word) && m_thingWords.contains(sameThings().value(word, word)))
            things << word;
    }
    return things;
}

// The instruction says the task: the legend's words in their order, and the things of the puzzle that the
// legend names, neither more nor fewer, in the same order, so that "The dog was sprayed by the monkey and
// sprayed the bunny" is not taken for "the dog was sprayed by the monkey, the monkey was sprayed by the
// bunny". Where the legend moves a thing, the first piece to be placed shows it.
bool saysTask(const QString& legend, const QStringList& spokenWords)
{
    return saysAsTold(wordsIn(legend), namedWords(legend), spokenWords);
}

bool SampleFinder::showsTask(const Puzzle& puzzle, const QString& legend, const QStringList& legendWords,
                             bool moves) const
{
    const QStringList spoken = spokenWords(puzzle);
    if (!saysTask(legend, spoken))
        return false;

    QStringList shown;
    for (const FixedPicture& picture : puzzle.fixed)
        shown += wordsIn(m_listWords.value(picture.file));
    for (const Piece& piece : puzzle.pieces)
        shown += wordsIn(m_listWords.value(piece.file));
    const auto things = [&](const QStringList& words) {
        QStringList named;
        for (const QString& word : words) {
            if (!generalWords().contains(word) && countNamed({word}, shown) == 1)
                named << word;
        }
        return named;
    };
    const QStringList told = things(legendWords), said = things(spoken);
    if (told.size() != said.size() || !saysInOrder(told, said))
        return false;

    if (!moves || told.isEmpty())
        return true;
    const auto moved = std::ranges::min_element(
        puzzle.pieces, {}, [](const Piece& piece) { return std::pair(!piece.target, piece.order); });
    return moved != puzzle.pieces.end() && moved->target &&
           countNamed({told.front()}, pictureWords(moved->file)) == 1;
}

// The instruction counts as one whole, and so does each picture but the distractors.
SampleFinder::Score SampleFinder::scoreOf(const Puzzle& puzzle, const QStringList& legendWords) const
{
    QString spoken;
    for (const Clip& clip : clipsToSpeak(puzzle, true))
        spoken += ' ' + clip.name + ' ' +
                  m_clips.find(clip.file(Language::EN)).value_or(ClipIndex::Entry{}).wording;
    std::vector<QStringList> parts = {wordsIn(spoken), wordsIn(puzzle.background)};
    for (const FixedPicture& picture : puzzle.fixed)
        parts.push_back(pictureWords(picture.file));
    // A distractor shows what the legend does not tell of, such as the toy placed under the car where the
    // legend has it behind.
    for (const Piece& piece : puzzle.pieces) {
        if (piece.target)
            parts.push_back(pictureWords(piece.file));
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
