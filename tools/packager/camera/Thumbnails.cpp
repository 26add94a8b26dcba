#include "camera/Thumbnails.h"

#include "camera/PuzzleCamera.h"
#include "camera/Samples.h"
#include "language/Translator.h"
#include "package/Png.h"
#include "parents/GameInfo.h"
#include "progress/GameTexts.h"
#include "support/Error.h"

#include <QFile>
#include <QThread>

#include <atomic>
#include <future>

namespace oskelund::packager {
namespace {

constexpr QSize thumbnailSize(512, 384);

QImage photograph(const QString& packageDir, const Game& game, int level, Language language,
                  const Sample& sample)
{
    PuzzleCamera camera(packageDir, {.game = game,
                                     .level = level,
                                     .language = language,
                                     .seed = sample.seed,
                                     .sceneIndex = sample.sceneIndex});
    return camera.shoot()
        .scaled(thumbnailSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

// A legend of a game, and the puzzle chosen to show what it tells of.
struct Choice {
    const Game* game;
    int corner;
    int level;
    QString caption; // as the English screen reads it, which may word its key otherwise ("sprayed")
    Sample sample{};
    bool written = false; // shows written words, so that each language needs a picture of its own
    QString fault;        // why no puzzle shows the legend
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

// A picture of written words is taken in every language, the others in English alone.
std::vector<Language> languagesOf(const Choice& choice)
{
    if (!choice.written)
        return {Language::EN};
    return {allLanguages.begin(), allLanguages.end()};
}

bool showsWrittenWords(const Puzzle& puzzle)
{
    const auto written = [](const QString& file) { return file.startsWith("words/"); };
    return std::ranges::any_of(puzzle.pieces, written, &Piece::file) ||
           std::ranges::any_of(puzzle.fixed, written, &FixedPicture::file);
}

QString legendKey(int game, int corner, int level, const QString& caption)
{
    return QStringLiteral("%1\t%2\t%3\t%4").arg(game).arg(corner).arg(level).arg(caption);
}

// The seeds of the table of the package as it stands, by legend and level.
QHash<QString, std::uint32_t> seedsOfLastTable(const QString& packageDir)
{
    QFile file(packageDir + '/' + sampleTableFile);
    QHash<QString, std::uint32_t> seeds;
    if (!file.open(QIODevice::ReadOnly))
        return seeds;
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    for (const QString& line : lines.mid(1)) {
        const QStringList fields = line.split('\t');
        bool number = false;
        const std::uint32_t seed = fields.value(3).toUInt(&number);
        if (fields.size() == 6 && number)
            seeds.insert(legendKey(fields[0].toInt(), fields[1].toInt(), fields[2].toInt(), fields[5]), seed);
    }
    return seeds;
}

std::optional<std::uint32_t> lastSeed(const QHash<QString, std::uint32_t>& seeds, const Choice& choice)
{
    const auto found =
        seeds.constFind(legendKey(choice.game->index, choice.corner, choice.level, choice.caption));
    return found == seeds.constEnd() ? std::nullopt : std::optional(*found);
}

// Choosing plays up to a few hundred thousand puzzles a legend: the legends are shared out among threads,
// each with a reader of the package of its own. A legend keeps the seed of the last table while that still
// shows its task, else it gets the first seed that does, so the package is the same each time. Throws Error
// naming every legend that no puzzle shows.
void chooseSamples(const QString& packageDir, std::vector<Choice>& choices)
{
    const QHash<QString, std::uint32_t> lastSeeds = seedsOfLastTable(packageDir);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        const SampleFinder samples(packageDir);
        for (std::size_t i = next++; i < choices.size(); i = next++) {
            Choice& choice = choices[i];
            try {
                choice.sample =
                    samples.find(*choice.game, choice.level, choice.caption, lastSeed(lastSeeds, choice));
                choice.written =
                    showsWrittenWords(samples.puzzleOf(*choice.game, choice.level, choice.sample));
            } catch (const Error& error) {
                choice.fault = error.what();
            }
        }
    };
    std::vector<std::future<void>> workers;
    for (int thread = 1; thread < std::clamp(QThread::idealThreadCount(), 1, 8); ++thread)
        workers.push_back(std::async(std::launch::async, work));
    work();
    for (std::future<void>& worker : workers)
        worker.get();

    QStringList faults;
    for (const Choice& choice : choices) {
        if (!choice.fault.isEmpty())
            faults << choice.fault;
    }
    if (!faults.isEmpty())
        throw Error("The pictures of the games cannot show what their legends tell:\n" + faults.join('\n'));
}

// Which puzzle each picture shows, so that anyone can take it again with the inspector.
QByteArray sampleTable(const std::vector<Choice>& choices)
{
    QString table = "game\tlegend\tlevel\tseed\tlanguage\ttext\n";
    for (const Choice& choice : choices) {
        for (const Language language : languagesOf(choice)) {
            table += QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\n")
                         .arg(choice.game->index)
                         .arg(choice.corner)
                         .arg(choice.level)
                         .arg(choice.sample.seed)
                         .arg(languageCode(language), choice.caption);
        }
    }
    return table.toUtf8();
}

} // namespace

std::vector<Output> thumbnailOutputs(const QString& packageDir, const Key& pictures,
                                     const std::function<bool(const Output&)>& cached)
{
    std::vector<Choice> choices = legendsOfEveryGame();
    chooseSamples(packageDir, choices);
    std::vector<Output> outputs;
    for (const Choice& choice : choices) {
        const auto& [game, corner, level, caption, sample, written, fault] = choice;
        for (const Language language : languagesOf(choice)) {
            Output output{gameThumbnail(*game, corner, language),
                          keyOf(QByteArray("thumbnail"), thumbnailRevision, sample.seed, sample.sceneIndex,
                                pngRevision, game->index, level, corner, languageCode(language), pictures),
                          {}};
            // The camera needs the thread of the window, so the pictures are taken here; the publisher's
            // workers encode them.
            QImage shot;
            if (!cached(output))
                shot = photograph(packageDir, *game, level, language, sample);
            output.make = [shot, file = output.file] {
                if (shot.isNull())
                    throw Error(file + " was expected in the cache");
                return encodePng(shot);
            };
            outputs.push_back(std::move(output));
        }
    }
    outputs.push_back(plainOutput(sampleTableFile, sampleTable(choices)));
    return outputs;
}

} // namespace oskelund::packager
