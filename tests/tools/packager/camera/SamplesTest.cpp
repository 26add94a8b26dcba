#include "camera/Samples.h"
#include "camera/Thumbnails.h"
#include "language/Translator.h"
#include "platform/Pictures.h"
#include "progress/GameTexts.h"
#include "puzzle/Geometry.h"
#include "support/Error.h"
#include "testing/Folders.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <span>

namespace oskelund::packager {
namespace {

constexpr int any = -1;

// Of an animal: kind (dog 0, dinosaur 1, the third animal 2), colour (green 0, red 1, violet 2) and where it
// goes (the first, second or third relation of its game). Of a vehicle: kind (car 5, airplane 6, cart 7) and
// colour (blue 5, yellow 6).
struct GridLegend {
    int game;
    int corner;
    std::array<int, 3> animal;
    std::array<int, 2> vehicle;
};

// clang-format off
constexpr GridLegend gridLegends[] = {
    // game corner  animal           vehicle    legend
    { 6,   0,       {1,   0,   any}, {5,   6}}, // the green dinosaur with the yellow car
    { 6,   1,       {0,   any, any}, {6,   any}}, // the dog with planes
    { 6,   3,       {any, any, 0},   {any, any}}, // the toy is placed BEHIND the vehicle
    {10,   0,       {1,   0,   any}, {5,   6}}, // the green dinosaur with the yellow car
    {10,   1,       {2,   any, any}, {7,   any}}, // the caterpillar with carts
    {10,   3,       {any, any, 0},   {any, any}}, // placed UNDER the vehicle
    {11,   0,       {2,   0,   any}, {6,   6}}, // the green duck with the yellow airplane
    {11,   1,       {0,   any, any}, {5,   any}}, // the dog with cars
    {11,   3,       {any, any, 1},   {any, any}}, // on the RIGHT of the vehicle
};
// clang-format on

void expectValues(std::span<const int> wanted, std::span<const int> values, const QString& file)
{
    for (std::size_t category = 0; category < wanted.size(); ++category) {
        if (wanted[category] != any) {
            EXPECT_EQ(values[category], wanted[category]) << file.toStdString() << ", category " << category;
        }
    }
}

TEST(SampleFinder, ShowsTheAnimalAndTheVehiclesThatAGridGamesLegendNames)
{
    const SampleFinder samples(test::packageDir());
    for (const GridLegend& legend : gridLegends) {
        const Game& game = catalogue()[legend.game];
        const Legend& told = gameLegends(game)[legend.corner];
        SCOPED_TRACE(told.caption);
        std::map<QString, PictureRow> rows;
        for (const PictureRow& row :
             samples.database().select(*pictureTableNamed(QString(game.pictureTable)), {}))
            rows[row.file] = row;

        const Puzzle puzzle =
            samples.puzzleOf(game, told.level, samples.find(game, told.level, told.caption));
        // The lower row's animal, and the vehicles that head the columns.
        ASSERT_GE(puzzle.fixed.size(), 4u);
        const QString animal = puzzle.fixed[0].file;
        expectValues(legend.animal, rows.at(animal).categories, animal);
        for (const int column : {2, 3}) {
            const QString vehicle = puzzle.fixed[column].file;
            expectValues(legend.vehicle, rows.at(vehicle).categories, vehicle);
        }
    }
}

// One line of the package's table of the puzzles that its pictures show.
struct Recorded {
    int game;
    int legend;
    int level;
    std::uint32_t seed;
    QString language;
    QString text;
};

std::vector<Recorded> recordedSamples()
{
    QFile file(test::packageDir() + '/' + sampleTableFile);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << sampleTableFile;
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.value(0), "game\tlegend\tlevel\tseed\tlanguage\ttext");
    std::vector<Recorded> rows;
    for (const QString& line : lines.mid(1)) {
        const QStringList fields = line.split('\t');
        EXPECT_EQ(fields.size(), 6) << line.toStdString();
        if (fields.size() == 6)
            rows.push_back({fields[0].toInt(), fields[1].toInt(), fields[2].toInt(), fields[3].toUInt(),
                            fields[4], fields[5]});
    }
    return rows;
}

// The legend's sentences, each as the things that it names, in its order: "The boy pulls the carrot. The
// grandfather pulls the boy." is {boy, carrot}, {grandfather, boy}.
std::vector<QStringList> thingsBySentence(const SampleFinder& samples, const QString& legend)
{
    std::vector<QStringList> sentences;
    for (const QString& sentence : legend.split('.', Qt::SkipEmptyParts)) {
        const QStringList things = samples.thingsNamedIn(wordsIn(sentence));
        if (!things.isEmpty())
            sentences.push_back(things);
    }
    return sentences;
}

class PictureOfATask {
public:
    PictureOfATask(const SampleFinder& samples, Pictures& pictures, const Puzzle& puzzle)
        : m_samples(samples), m_pictures(pictures), m_puzzle(puzzle)
    {
    }

    bool shows(const QString& picture, const QString& thing) const
    {
        const QStringList words = m_samples.pictureWords(picture);
        return std::ranges::any_of(words, [&](const QString& word) { return names(word, thing); });
    }

    // The pieces that are to be placed, in their turn.
    std::vector<const Piece*> moved() const
    {
        std::vector<const Piece*> pieces;
        for (const Piece& piece : m_puzzle.pieces) {
            if (piece.target)
                pieces.push_back(&piece);
        }
        std::ranges::stable_sort(pieces, {}, &Piece::order);
        return pieces;
    }

    // The fixed pictures under the place where a piece belongs.
    std::vector<QString> picturesAtTarget(const Piece& piece) const
    {
        const QPointF centre = Figure(m_pictures, piece.file, piece.scale).box(*piece.target).center();
        std::vector<QString> files;
        for (const FixedPicture& picture : m_puzzle.fixed) {
            if (Figure(m_pictures, picture.file, picture.scale).box(picture.topLeft).contains(centre))
                files.push_back(picture.file);
        }
        return files;
    }

    bool anyFixedShows(const QString& thing) const
    {
        return std::ranges::any_of(m_puzzle.fixed,
                                   [&](const FixedPicture& picture) { return shows(picture.file, thing); });
    }

private:
    const SampleFinder& m_samples;
    Pictures& m_pictures;
    const Puzzle& m_puzzle;
};

QStringList withoutArticles(QStringList words)
{
    words.removeIf([](const QString& word) { return word == "the" || word == "a" || word == "an"; });
    return words;
}

// Each sentence of the legend is said word for word, but for its articles, from the first thing that it
// names to the last: "put the orange ball under the red couch" does not say "Put the orange ball on the red
// couch", nor "the dog lives behind the turtle which lives on top of the bunny" that the dog lives on top of
// the bunny.
void expectSaysWordForWord(const SampleFinder& samples, const Puzzle& puzzle, const QString& legend)
{
    const QStringList said = withoutArticles(samples.spokenWords(puzzle));
    static const QRegularExpression ends("[.?!]");
    for (const QString& sentence : legend.split(ends, Qt::SkipEmptyParts)) {
        QStringList told = withoutArticles(wordsIn(sentence));
        const QStringList things = samples.thingsNamedIn(told);
        if (things.isEmpty())
            continue;
        const qsizetype first = told.indexOf(things.front());
        told = told.mid(first, told.lastIndexOf(things.back()) - first + 1);
        bool found = false;
        for (qsizetype start = 0; !found && start + told.size() <= said.size(); ++start) {
            found = std::ranges::equal(told, said.mid(start, told.size()),
                                       [](const QString& t, const QString& s) { return names(s, t); });
        }
        EXPECT_TRUE(found) << "says \"" << said.join(' ').toStdString() << "\", not \""
                           << told.join(' ').toStdString() << '"';
    }
}

// The English instruction names the legend's things, no more, in the legend's order.
void expectSays(const SampleFinder& samples, const Puzzle& puzzle, const std::vector<QStringList>& sentences)
{
    QStringList told;
    for (const QStringList& sentence : sentences)
        told += sentence;
    const QStringList said = samples.thingsNamedIn(samples.spokenWords(puzzle));
    EXPECT_EQ(said.size(), told.size()) << said.join(' ').toStdString();
    for (int i = 0; i < std::min(said.size(), told.size()); ++i)
        EXPECT_TRUE(names(said[i], told[i])) << said.join(' ').toStdString();
}

// Checks the recorded puzzle from what it is made of, its pieces, their turns and targets and the fixed
// pictures, rather than from what it says. The others, whose pieces are the answers to a story, are checked
// by what their English instruction says.
void expectShowsTask(const SampleFinder& samples, Pictures& pictures, const Game& game, const Puzzle& puzzle,
                     const QString& legend)
{
    const PictureOfATask shown(samples, pictures, puzzle);
    const std::vector<QStringList> sentences = thingsBySentence(samples, legend);
    ASSERT_FALSE(sentences.empty()) << "names nothing that the word lists show";
    const std::vector<const Piece*> moved = shown.moved();
    ASSERT_FALSE(moved.empty());
    const QStringList legendWords = wordsIn(legend);
    const QString verb = legendWords.front();

    using enum GameType;
    const bool chain = QSet<GameType>{Carrot, Cart, PushPullFamily, PushPullAnimals}.contains(game.type);
    // The things and furniture of the sentences are named by codes of their size and colour.
    const bool codedPictures = game.type == LanguageComprehension;
    if (chain) {
        // Each sentence's subject stands at the next place of the chain.
        ASSERT_EQ(moved.size(), sentences.size());
        for (std::size_t place = 0; place < moved.size(); ++place) {
            EXPECT_TRUE(shown.shows(moved[place]->file, sentences[place].front()))
                << "place " << place << " shows " << moved[place]->file.toStdString() << ", not the "
                << sentences[place].front().toStdString();
        }
    } else if (codedPictures) {
        expectSays(samples, puzzle, sentences);
        expectSaysWordForWord(samples, puzzle, legend);
    } else if ((verb == "take" || verb == "put") && !legendWords.contains("not")) {
        // "Take the cat to the lion": the cat is moved, onto the lion.
        const QStringList things = sentences.front();
        ASSERT_GE(things.size(), 2);
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_TRUE(shown.shows(moved[0]->file, things[0])) << moved[0]->file.toStdString();
        const std::vector<QString> under = shown.picturesAtTarget(*moved[0]);
        EXPECT_TRUE(
            std::ranges::any_of(under, [&](const QString& file) { return shown.shows(file, things.back()); }))
            << "the target is not on the " << things.back().toStdString();
    } else if (verb == "take" || verb == "put") {
        // "Take the zebra to an animal, but not to the sheep": the zebra is moved, and every place named
        // after "not" is there, but not under its target.
        QStringList things;
        for (const QStringList& sentence : sentences)
            things += sentence;
        things.removeAll("animal");
        things.removeAll("color");
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_TRUE(shown.shows(moved[0]->file, things[0])) << moved[0]->file.toStdString();
        for (const QString& excluded : things.mid(1)) {
            EXPECT_TRUE(shown.anyFixedShows(excluded)) << "no " << excluded.toStdString();
            for (const QString& file : shown.picturesAtTarget(*moved[0]))
                EXPECT_FALSE(shown.shows(file, excluded))
                    << "the target is on the " << excluded.toStdString();
        }
    } else if (verb == "give" && !legendWords.contains("after") && !legendWords.contains("before")) {
        // "Give me the dog, then give me the monkey": the pieces in their turns.
        QStringList things;
        for (const QStringList& sentence : sentences)
            things += sentence;
        ASSERT_GE(moved.size(), std::size_t(things.size()));
        for (int turn = 0; turn < things.size(); ++turn)
            EXPECT_TRUE(shown.shows(moved[turn]->file, things[turn])) << "turn " << turn;
    } else {
        expectSays(samples, puzzle, sentences);
        expectSaysWordForWord(samples, puzzle, legend);
    }
}

TEST(GamePictures, EveryLegendShowsItsOwnTaskInThePackagesPictures)
{
    const SampleFinder samples(test::packageDir());
    Pictures pictures(test::packageDir());
    const Translator english(Language::EN);
    const std::vector<Recorded> rows = recordedSamples();
    int checked = 0;
    for (const Game& game : catalogue()) {
        for (int corner = 0; corner < 4; ++corner) {
            const Legend& legend = gameLegends(game)[corner];
            const QString text = english.translate(legend.caption);
            SCOPED_TRACE(
                QStringLiteral("game %1_%2 \"%3\"").arg(game.index).arg(corner).arg(text).toStdString());
            const auto row = std::ranges::find_if(rows, [&](const Recorded& each) {
                return each.game == game.index && each.legend == corner && each.language == "EN";
            });
            ASSERT_NE(row, rows.end());
            EXPECT_EQ(row->level, legend.level);
            EXPECT_EQ(row->text, text);
            EXPECT_TRUE(QFileInfo::exists(test::packageDir() + "/images/Thumbnails/" +
                                          QStringLiteral("game%1_%2.png").arg(game.index).arg(corner)));
            if (!legendsTellTasks(game) || thingsBySentence(samples, text).empty())
                continue;
            const Puzzle puzzle = samples.puzzleOf(game, row->level, {row->seed, 0});
            expectShowsTask(samples, pictures, game, puzzle, text);
            ++checked;
        }
    }
    // The games of spoken tasks, but for the first word that each vocabulary builder teaches alone.
    EXPECT_GE(checked, 100);
}

TEST(SampleFinder, TakesAnInstructionForTheLegendsTaskOnlyWithItsPlacesVoiceAndJoining)
{
    struct Case {
        const char* legend;
        const char* spoken;
        bool told;
    };
    constexpr Case cases[] = {
        {"'Put the orange ball on the red couch'", "put the orange ball on the red couch", true},
        {"'Put the orange ball on the red couch'", "put the orange ball under the red couch", false},
        {"'Put the orange ball on the red couch'", "put the orange ball on top of the red couch", false},
        {"The monkey lives behind the turtle and on top of the bunny",
         "Imagine. the monkey lives behind the turtle and on top of the bunny Take the animals home.", true},
        {"The monkey lives behind the turtle and on top of the bunny",
         "Imagine. the monkey lives behind the turtle which lives on top of the bunny Take the animals home.",
         false},
        {"The dog was sprayed by the monkey and sprayed the bunny. Which animals are wet?",
         "the dog was sprayed by the monkey and sprayed the bunny Which animals are wet?", true},
        {"The dog was sprayed by the monkey and sprayed the bunny. Which animals are wet?",
         "the dog was sprayed by the monkey and was sprayed by the bunny Which animals are wet?", false},
        {"The horse sprayed the elephant and was sprayed by the duck. Which animals are wet?",
         "the horse was sprayed by the elephant and sprayed the duck Which animals are wet?", false},
        // A denial of each of a list tells what the list does.
        {"Put the bunny on a color, but not on green, yellow or orange.",
         "put the bunny on a colour but not on green and not on yellow and not on orange", true},
        {"Take the cow to an animal, but not to the monkey or the sheep.",
         "take the cow to an animal but not to the monkey and to the sheep", false},
        {"Take the cat to the lion", "take the cat to the lion", true},
        {"Take the cat to the lion", "take the lion to the cat", false},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(saysTask(each.legend, wordsIn(each.spoken)), each.told)
            << each.legend << " / " << each.spoken;
    }
}

TEST(SampleFinder, MatchesWholeWordsAndTheirPluralsOnly)
{
    struct Case {
        const char* puzzleWord;
        const char* legendWord;
        bool named;
    };
    constexpr Case cases[] = {
        {"cat", "cat", true},
        {"cats", "cat", true},
        {"cat", "cats", true},
        {"dinosaur", "dino", true},
        {"airplane", "planes", true},
        {"colour", "color", true},
        {"grandfather", "father", false},
        {"starfish", "fish", false},
        {"grandmother", "mother", false},
        {"cart", "car", false},
    };
    for (const Case& each : cases)
        EXPECT_EQ(names(each.puzzleWord, each.legendWord), each.named)
            << each.puzzleWord << " " << each.legendWord;
}

TEST(SampleFinder, RefusesALegendThatNoPuzzleOfItsLevelShowsNamingIt)
{
    // The packager tries a million puzzles; a few thousand show the refusal as well.
    const SampleFinder samples(test::packageDir(), 5000);
    const Game& game = catalogue()[48];
    // Level 72 takes animals to animals, and never a lion to a lion.
    try {
        samples.find(game, 72, "Take the lion to the lion");
        FAIL() << "found a puzzle";
    } catch (const Error& error) {
        EXPECT_NE(QString(error.what()).indexOf("\"Take the lion to the lion\""), -1) << error.what();
        EXPECT_NE(QString(error.what()).indexOf("level 72 of game 48"), -1) << error.what();
        EXPECT_NE(QString(error.what()).indexOf("5000 tried"), -1) << error.what();
    }
    // The same words in the wrong order are another task.
    const Puzzle taken = samples.puzzleOf(game, 72, samples.find(game, 72, "Take the cat to the lion"));
    EXPECT_TRUE(QStringList({"take", "the", "cat", "to", "the", "lion"}) == samples.spokenWords(taken))
        << samples.spokenWords(taken).join(' ').toStdString();
}

} // namespace
} // namespace oskelund::packager
