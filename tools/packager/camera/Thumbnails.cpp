#include "camera/Thumbnails.h"

#include "camera/PuzzleCamera.h"
#include "package/Png.h"
#include "parents/GameInfo.h"
#include "progress/GameTexts.h"
#include "puzzle/Instruction.h"
#include "storage/ClipIndex.h"
#include "support/Error.h"

#include <QRegularExpression>

namespace oskelund::packager {
namespace {

constexpr QSize thumbnailSize(512, 384);
constexpr std::uint32_t seedsTried = 60;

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
    for (const QString& word : legend.toLower().split(QRegularExpression("[^a-z]+"), Qt::SkipEmptyParts)) {
        if (word.size() > 2 && !general.contains(word))
            words << word;
    }
    return words;
}

// What a puzzle says and shows, in words that a legend may use.
QString contentsOf(const Puzzle& puzzle, const ClipIndex& clips)
{
    QString contents = puzzle.background;
    for (const Clip& clip : clipsToSpeak(puzzle, true))
        contents +=
            ' ' + clip.name + ' ' + clips.find(clip.file(Language::EN)).value_or(ClipIndex::Entry{}).wording;
    for (const FixedPicture& picture : puzzle.fixed)
        contents += ' ' + picture.file;
    for (const Piece& piece : puzzle.pieces)
        contents += ' ' + piece.file;
    return contents.toLower();
}

// A legend tells of a puzzle such as "Combine the dog with planes", but a level draws its puzzles at
// random: the seed whose puzzle has most of the legend's words shows what the legend says, where the
// level has such a puzzle at all.
struct Sample {
    std::uint32_t seed;
    int sceneIndex;
};

Sample sampleFor(const Game& game, int level, const QString& legend, const PictureDatabase& database,
                 const StoredScenes& scenes, const ClipIndex& clips)
{
    const QStringList words = wordsOf(legend);
    Sample best{1, 0};
    int bestScore = -1;
    for (std::uint32_t seed = 1; seed <= seedsTried && bestScore < words.size(); ++seed) {
        Rehearsal rehearsal({.game = game, .level = level, .language = Language::EN}, seed, database, scenes);
        const int sceneIndex = rehearsal.context.sceneIndex;
        const QString contents = contentsOf(rehearsal.next(), clips);
        const int score = int(std::ranges::count_if(words, [&](const QString& word) {
            return contents.contains(word) || (word.endsWith('s') && contents.contains(word.chopped(1)));
        }));
        if (score > bestScore)
            std::tie(best, bestScore) = std::pair(Sample{seed, sceneIndex}, score);
    }
    return best;
}

QByteArray photograph(const QString& packageDir, const PictureDatabase& database, const StoredScenes& scenes,
                      const ClipIndex& clips, const Game& game, const Legend& legend, int level)
{
    const Sample sample = sampleFor(game, level, legend.caption, database, scenes, clips);
    PuzzleCamera camera(packageDir, {.game = game,
                                     .level = level,
                                     .language = Language::EN,
                                     .seed = sample.seed,
                                     .sceneIndex = sample.sceneIndex});
    const QImage shot = camera.shoot().scaled(thumbnailSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return encodePng(shot.convertToFormat(QImage::Format_RGB32));
}

} // namespace

std::vector<Output> thumbnailOutputs(const QString& packageDir, const Key& pictures,
                                     const std::function<bool(const Output&)>& cached)
{
    const PictureDatabase database(packageDir + "/images.sqlite");
    const StoredScenes scenes = StoredScenes::load(packageDir + "/scenes.xml");
    const ClipIndex clips(packageDir);
    std::vector<Output> outputs;
    for (const Game& game : catalogue()) {
        const Legends& legends = gameLegends(game);
        for (int corner = 0; corner < int(legends.size()); ++corner) {
            const int level = std::clamp(legends[corner].level, 1, game.maxLevel);
            Output output{gameThumbnail(game, corner),
                          keyOf(QByteArray("thumbnail"), thumbnailRevision,
                                QByteArray(legends[corner].caption), pngRevision, game.index, level, corner,
                                pictures),
                          {}};
            // The camera needs the thread of the window, so the pictures are taken here and not by the
            // publisher's workers.
            QByteArray bytes;
            if (!cached(output))
                bytes = photograph(packageDir, database, scenes, clips, game, legends[corner], level);
            output.make = [bytes, file = output.file] {
                if (bytes.isEmpty())
                    throw Error(file + " was expected in the cache");
                return bytes;
            };
            outputs.push_back(std::move(output));
        }
    }
    return outputs;
}

} // namespace oskelund::packager
