#include "camera/Thumbnails.h"

#include "camera/PuzzleCamera.h"
#include "camera/Samples.h"
#include "language/Translator.h"
#include "package/Png.h"
#include "parents/GameInfo.h"
#include "progress/GameTexts.h"
#include "support/Error.h"

#include <QThread>

#include <atomic>
#include <future>

namespace oskelund::packager {
namespace {

constexpr QSize thumbnailSize(512, 384);

QByteArray photograph(const QString& packageDir, const Game& game, int level, const Sample& sample)
{
    PuzzleCamera camera(packageDir, {.game = game,
                                     .level = level,
                                     .language = Language::EN,
                                     .seed = sample.seed,
                                     .sceneIndex = sample.sceneIndex});
    const QImage shot = camera.shoot().scaled(thumbnailSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return encodePng(shot.convertToFormat(QImage::Format_RGB32));
}

// A legend of a game, and the puzzle chosen to show what it tells of.
struct Choice {
    const Game* game;
    int corner;
    int level;
    QString caption; // as the English screen reads it, which may word its key otherwise ("sprayed")
    Sample sample{};
};

std::vector<Choice> legendsOfEveryGame()
{
    const Translator english(Language::EN);
    std::vector<Choice> choices;
    for (const Game& game : catalogue()) {
        const Legends& legends = gameLegends(game);
        for (int corner = 0; corner < int(legends.size()); ++corner)
            choices.push_back({&game, corner, std::clamp(legends[corner].level, 1, game.maxLevel),
                               english.translate(legends[corner].caption)});
    }
    return choices;
}

// Choosing plays a few hundred puzzles a legend: the legends are shared out among threads, each with a reader
// of the package of its own. What each finds depends on its legend alone, so the package is the same each
// time.
void chooseSamples(const QString& packageDir, std::vector<Choice>& choices)
{
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        const SampleFinder samples(packageDir);
        for (std::size_t i = next++; i < choices.size(); i = next++)
            choices[i].sample = samples.find(*choices[i].game, choices[i].level, choices[i].caption);
    };
    std::vector<std::future<void>> workers;
    for (int thread = 1; thread < std::clamp(QThread::idealThreadCount(), 1, 8); ++thread)
        workers.push_back(std::async(std::launch::async, work));
    work();
    for (std::future<void>& worker : workers)
        worker.get();
}

} // namespace

std::vector<Output> thumbnailOutputs(const QString& packageDir, const Key& pictures,
                                     const std::function<bool(const Output&)>& cached)
{
    std::vector<Choice> choices = legendsOfEveryGame();
    chooseSamples(packageDir, choices);
    std::vector<Output> outputs;
    for (const auto& [game, corner, level, caption, sample] : choices) {
        Output output{gameThumbnail(*game, corner),
                      keyOf(QByteArray("thumbnail"), thumbnailRevision, sample.seed, sample.sceneIndex,
                            pngRevision, game->index, level, corner, pictures),
                      {}};
        // The camera needs the thread of the window, so the pictures are taken here and not by the
        // publisher's workers.
        QByteArray bytes;
        if (!cached(output))
            bytes = photograph(packageDir, *game, level, sample);
        output.make = [bytes, file = output.file] {
            if (bytes.isEmpty())
                throw Error(file + " was expected in the cache");
            return bytes;
        };
        outputs.push_back(std::move(output));
    }
    return outputs;
}

} // namespace oskelund::packager
