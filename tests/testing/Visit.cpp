#include "testing/Visit.h"

#include "testing/Folders.h"

namespace oskelund::test {

const PictureDatabase& pictures()
{
    static const PictureDatabase database(packageDir() + "/images.sqlite");
    return database;
}

Visit::Visit(int game, int level, Language language, std::uint32_t seed)
    : context{.game = catalogue()[game], .level = level, .language = language}, m_random(seed),
      m_generator(makeGenerator(context.game.type))
{
}

Puzzle Visit::next()
{
    Puzzle puzzle = m_generator->generate(context, m_random, pictures());
    ++context.puzzleNumber;
    context.firstInLevel = false;
    context.arithmeticCounter = puzzle.nextArithmeticCounter.value_or(context.arithmeticCounter);
    return puzzle;
}

void forEachPuzzle(int game, Language language, int count,
                   const std::function<void(const PuzzleContext&, const Puzzle&)>& check)
{
    for (int level = 1; level <= catalogue()[game].maxLevel && !testing::Test::HasFailure(); ++level) {
        const std::uint32_t seed = game * 1000 + level;
        Visit visit(game, level, language, seed);
        for (int index = 0; index < count; ++index) {
            SCOPED_TRACE(testing::Message()
                         << "game " << game << ", level " << level << ", "
                         << qPrintable(languageCode(language)) << ", seed " << seed << ", puzzle " << index);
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
