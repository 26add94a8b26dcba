#pragma once

#include "games/Puzzle.h"
#include "progress/Catalogue.h"
#include "storage/ClipIndex.h"
#include "storage/PictureDatabase.h"
#include "storage/StoredScenes.h"

#include <QHash>
#include <QSet>

namespace oskelund::packager {

// A puzzle that a level may draw, by the seed of its visit.
struct Sample {
    std::uint32_t seed;
    int sceneIndex; // of a game of stored scenes, the scene to show
};

// Whether each legend of a game tells the task of one puzzle, who does what to whom ("Take the cat to the
// lion", "The boy pulls the carrot"), so that its picture must show that very task. The other legends tell
// of a level in general ("Sort by color").
bool legendsTellTasks(const Game& game);

// The words of a legend that a puzzle must show or say, in the legend's order: "cat", "lion".
QStringList namedWords(const QString& legend);

// Whether a whole word of a puzzle names what a word of a legend does: "cats" a cat, "dinosaur" a dino, but
// "grandfather" never a father nor "starfish" a fish.
bool names(const QString& puzzleWord, const QString& legendWord);

// Whole words, in lower case.
QStringList wordsIn(const QString& text);

// Whether an instruction's words tell the task of a legend: its named words in its order, with the same words
// of place, voice and joining among them. "put the orange ball under the red couch" does not tell "Put the
// orange ball on the red couch".
bool saysTask(const QString& legend, const QStringList& spokenWords);

// A chain of five animals of thirteen, each in its place, comes once in some 150,000 puzzles.
constexpr std::uint32_t seedsTriedForATask = 1'000'000;

// A legend tells of a puzzle such as "Take the cat to the lion", but a level draws its puzzles at random:
// this finds one that shows it. A legend that tells a task is shown by a puzzle that says what the legend
// names in the legend's order, with the same words of place, voice and joining among them ("on", "was
// sprayed by", "and"), and moves the thing that the legend moves first; any other legend by the puzzle that
// shows and says most of its words.
class SampleFinder {
public:
    // A legend that tells a task may take up to `seedsForATask` puzzles to find. Throws Error if the package
    // lacks what the puzzles are made of.
    explicit SampleFinder(const QString& packageDir, std::uint32_t seedsForATask = seedsTriedForATask);

    // The seed that showed a legend's task before is tried first, as the rarest tasks come once in a hundred
    // thousand puzzles. Throws Error, naming the legend, if it tells a task that none of the first
    // `seedsForATask` puzzles of its level shows.
    Sample find(const Game& game, int level, const QString& legend,
                std::optional<std::uint32_t> lastSeed = std::nullopt) const;
    // The puzzle that a visit at this level shows first with this sample.
    Puzzle puzzleOf(const Game& game, int level, const Sample& sample) const;
    // What the English instruction of a puzzle says, word by word.
    QStringList spokenWords(const Puzzle& puzzle) const;
    // What a picture shows, as far as its name and the package tell: "toys dog behind blue car".
    QStringList pictureWords(const QString& file) const;
    // Of these words, those that name an animal, a person, a thing, a place or a colour of the word lists.
    QStringList thingsNamedIn(const QStringList& words) const;

    const PictureDatabase& database() const { return m_database; }

private:
    struct Score {
        int named;    // legend words that the puzzle shows or says anywhere
        int together; // legend words that one picture or the instruction shows or says alone
        auto operator<=>(const Score&) const = default;
    };

    bool showsTask(const Puzzle& puzzle, const QString& legend, const QStringList& legendWords,
                   bool moves) const;
    Score scoreOf(const Puzzle& puzzle, const QStringList& legendWords) const;

    std::uint32_t m_seedsForATask;
    PictureDatabase m_database;
    StoredScenes m_scenes;
    ClipIndex m_clips;
    QHash<QString, QString> m_pictureWords; // of pictures whose names say nothing
    QHash<QString, QString> m_listWords;    // of the pictures of the word lists, people and animals
    QSet<QString> m_thingWords;             // that name one of them
};

} // namespace oskelund::packager
