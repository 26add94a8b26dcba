/*
 * Supplies puzzles made from the real package. The database and scenes are loaded once and shared
 * by each Visit, and forEachPuzzle makes one Visit for a level and draws its puzzles in a row.
 */
#include "testing/Visit.h"

#include "storage/StoredScenes.h"
#include "testing/Folders.h"

namespace oskelund::test {

const PictureDatabase& pictures()
{
    static const PictureDatabase database(packageDir() + "/images.sqlite");
    return database;
}

const StoredScenes& scenes()
{
    static const StoredScenes scenes = StoredScenes::load(packageDir() + "/scenes.xml");
    return scenes;
}

Visit::Visit(int game, int level, Language language, std::uint32_t seed)
    : Rehearsal({.game = catalogue()[game], .level = level, .language = language}, seed, pictures(), scenes())
{
}

void forEachPuzzle(int game, Language language, int count,
                   const std::function<void(const PuzzleContext&, const Puzzle&)>& check)
{
    // A failure lets the current level finish but starts no other.
    for (int level = 1; level <= catalogue()[game].maxLevel && !testing::Test::HasFailure(); ++level) {
        // Level 3 of game 12 has seed 12003, whatever the language, so a failure can be repeated.
        const std::uint32_t seed = game * 1000 + level;
        Visit visit(game, level, language, seed);
        for (int index = 0; index < count; ++index) {
            SCOPED_TRACE(testing::Message()
                         << "game " << game << ", level " << level << ", "
                         << qPrintable(languageCode(language)) << ", seed " << seed << ", puzzle " << index);
            // Copied before next() runs, so the check sees the context as it was when the puzzle
            // was asked for.
            const PuzzleContext context = visit.context;
            check(context, visit.next());
        }
    }
}

QString spoken(const Puzzle& puzzle)
{
    QStringList names;
    for (const Clip& clip : puzzle.instruction)
        names << clip.name;
    return names.join(' ');
}

} // namespace oskelund::test
