#include "camera/Thumbnails.h"

#include "camera/PuzzleCamera.h"
#include "camera/Samples.h"
#include "language/Translator.h"
#include "package/Png.h"
#include "parents/GameInfo.h"
#include "progress/GameTexts.h"
#include "support/Error.h"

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

} // namespace

std::vector<Output> thumbnailOutputs(const QString& packageDir, const Key& pictures,
                                     const std::function<bool(const Output&)>& cached)
{
    const SampleFinder samples(packageDir);
    // A legend is matched as the English screen reads it, which may word its key otherwise ("sprayed").
    const Translator english(Language::EN);
    std::vector<Output> outputs;
    for (const Game& game : catalogue()) {
        const Legends& legends = gameLegends(game);
        for (int corner = 0; corner < int(legends.size()); ++corner) {
            const int level = std::clamp(legends[corner].level, 1, game.maxLevel);
            // Choosing takes a few milliseconds; a photograph, many. A better choice is taken anew.
            const Sample sample = samples.find(game, level, english.translate(legends[corner].caption));
            Output output{gameThumbnail(game, corner),
                          keyOf(QByteArray("thumbnail"), thumbnailRevision, sample.seed, sample.sceneIndex,
                                pngRevision, game.index, level, corner, pictures),
                          {}};
            // The camera needs the thread of the window, so the pictures are taken here and not by the
            // publisher's workers.
            QByteArray bytes;
            if (!cached(output))
                bytes = photograph(packageDir, game, level, sample);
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
