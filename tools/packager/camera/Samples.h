#pragma once

#include "games/Puzzle.h"
#include "progress/Catalogue.h"
#include "storage/ClipIndex.h"
#include "storage/PictureDatabase.h"
#include "storage/StoredScenes.h"

#include <QHash>

namespace oskelund::packager {

// A puzzle that a level may draw, by the seed of its visit.
struct Sample {
    std::uint32_t seed;
    int sceneIndex; // of a game of stored scenes, the scene to show
};

// A legend tells of a puzzle such as "Combine the dog with planes", but a level draws its puzzles at random:
// this finds the one that shows and says most of what the legend names, where the level has one at all.
class SampleFinder {
public:
    // Throws Error if the package lacks what the puzzles are made of.
    explicit SampleFinder(const QString& packageDir);

    Sample find(const Game& game, int level, const QString& legend) const;
    // The puzzle that a visit at this level shows first with this sample.
    Puzzle puzzleOf(const Game& game, int level, const Sample& sample) const;

    const PictureDatabase& database() const { return m_database; }

private:
    struct Score {
        int named;    // legend words that the puzzle shows or says anywhere
        int together; // legend words that one picture or the instruction shows or says alone
        auto operator<=>(const Score&) const = default;
    };

    Score scoreOf(const Puzzle& puzzle, const QStringList& legendWords) const;

    PictureDatabase m_database;
    StoredScenes m_scenes;
    ClipIndex m_clips;
    QHash<QString, QString> m_pictureWords; // of pictures whose names say nothing
};

} // namespace oskelund::packager
