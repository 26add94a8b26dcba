/*
 * Builds a pattern of fourteen pictures along a path and moves some of them to a column at the
 * side. The game type selects a theme, the level gives the cycle lengths and the gaps, and
 * pickFiles names the complete pattern before generate divides it into fixed pictures and pieces.
 * A piece's target is the place that it was taken from, so the answer follows from the pattern
 * itself. The generator keeps a reference to its theme, which is valid because the map of themes
 * is constant and lasts as long as the program.
 */
#include "games/patterns/Patterns.h"

#include "games/Placement.h"
#include "games/patterns/Layout.h"
#include "games/patterns/Levels.h"

#include <algorithm>
#include <map>

namespace oskelund::patterns {
namespace {

// What one game makes its patterns of.
struct Theme {
    const Levels& levels;
    std::optional<PictureTable> table;
    double scale;
    // Null for themes whose pieces do not queue. It is called with the piece's index among the
    // pieces, not with its place on the path.
    double (*queue)(int place); // where the pieces come in from, if they do
    // Picture names, with # for the first attribute and * for the second. Odd and even levels may differ
    // in which attribute comes first: colour or shape.
    const char* oddLevelName;
    const char* evenLevelName;
    std::vector<int> firstValues;
    // Must not be empty even where the names have no *, because pickFiles divides by the size of
    // the sample. That is why the colour cards list a single 0.
    std::vector<int> secondValues;
};

using enum GameType;
using enum PictureTable;

// clang-format off
const std::map<GameType, Theme> themes = {
    //                    levels             table scale queue         odd levels        even levels       values
    {PatternColors,      {singleCycleLevels, {},   0.4,  nullptr,      "colr_#",         "colr_#",         {1, 2, 3, 4, 5, 6}, {0}}},
    {PatternAnimals,     {longCycleLevels,   Wood, 0.4,  queueOnRight, "wood_#*00",      "wood_#*00",      {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}},
    {PatternInsects,     {longCycleLevels,   Bugs, 0.5,  queueOnRight, "bugs_#*01",      "bugs_#*01",      {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}}},
    {PatternObjects,     {longCycleLevels,   Lang, 0.5,  nullptr,      "lang_#0*0",      "lang_#0*0",      {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}}},
    {PatternCars,        {shortCycleLevels,  Cars, 0.35, queueOnLeft,  "cars_#00*",      "cars_0#0*",      {0, 1, 2}, {0, 2, 3, 4}}},
    {PatternElephants,   {shortCycleLevels,  Elph, 0.5,  queueOnRight, "elph_#0000_55*", "elph_0#000_55*", {0, 1, 2}, {555, 677, 667, 666}}},
    {PatternTrains,      {shortCycleLevels,  Tran, 0.5,  queueOnLeft,  "tran_#0000_55*", "tran_0#000_55*", {0, 1, 2}, {555, 677, 667, 676, 666}}},
    {PatternButterflies, {shortCycleLevels,  Butr, 0.5,  queueOnRight, "butr_#0000_55*", "butr_0#000_55*", {0, 1, 2}, {555, 677, 667, 676, 666}}},
};
// clang-format on

constexpr double targetScale = 0.5;
// The size of the colour cards, which no table lists.
constexpr QSize unlistedSize{210, 210};

std::vector<QPointF> columnPlaces(int count)
{
    // Dividing by count + 1 leaves one step free at each end: three pieces get a step of 1200 / 4
    // = 300 and stand at 450, 750 and 1050.
    const double step = (layout::columnBottom - layout::columnTop) / (count + 1);
    std::vector<QPointF> places;
    for (int i = 1; i <= count; ++i)
        places.emplace_back(layout::columnX, layout::columnTop + step * i);
    return places;
}

class PatternGenerator : public Generator {
public:
    explicit PatternGenerator(const Theme& theme) : m_theme(theme) {}

    Puzzle generate(const PuzzleContext& context, Random& random, const PictureDatabase& pictures) override
    {
        // A level out of range becomes the first or the last, which keeps the unchecked indexing
        // here and in pickFiles inside the array.
        const int levelNumber = std::clamp(context.level, 1, int(m_theme.levels.size()));
        const Level& level = m_theme.levels[levelNumber - 1];
        const int firstGap = random.between(level.earliestGap, level.latestGap);
        const QStringList files = pickFiles(levelNumber, random);
        std::vector<QPointF> homes = columnPlaces(int(level.gapOffsets.size()));
        // Without this the column would show the pieces in the order of the path and give the
        // answer away.
        random.shuffle(homes);

        Puzzle puzzle{.background = imageFile(layout::background)};
        for (int place = 0; place < files.size(); ++place) {
            const QString& file = files[place];
            const QSize size = sizeOf(file, pictures);
            const QPointF onPath = centredAt(layout::path[place], size, m_theme.scale);
            // Offsets count from the first gap: with firstGap 6, offsets 0 and 2 open places 6 and
            // 8.
            if (std::ranges::count(level.gapOffsets, place - firstGap) == 0) {
                puzzle.fixed.push_back({.file = file, .topLeft = onPath, .scale = m_theme.scale});
                continue;
            }
            // Read before the piece is added, so pieces are numbered from 0. It stays below
            // homes.size(), since a piece needs a matching offset and there is one home for each
            // offset.
            const int index = int(puzzle.pieces.size());
            puzzle.pieces.push_back({
                .file = file,
                .home = centredAt(homes[index], size, m_theme.scale),
                .scale = m_theme.scale,
                .target = onPath,
                .targetScale = targetScale,
                .entryX = m_theme.queue ? std::optional(m_theme.queue(index)) : std::nullopt,
            });
        }
        return puzzle;
    }

private:
    // The complete pattern, in the order of the path.
    QStringList pickFiles(int levelNumber, Random& random) const
    {
        const Level& level = m_theme.levels[levelNumber - 1];
        const std::vector<int> first = random.sample(m_theme.firstValues, level.firstCycle);
        const std::vector<int> second = random.sample(m_theme.secondValues, level.secondCycle);

        QStringList files;
        for (std::size_t place = 0; place < layout::path.size(); ++place) {
            // For cars, an odd level puts the first cycle in the first digit, as in cars_#00*, and
            // an even level puts it in the second, as in cars_0#0*. The same values thus drive
            // another attribute.
            QString name = levelNumber % 2 == 1 ? m_theme.oddLevelName : m_theme.evenLevelName;
            // Both cycles start at place 0 and run independently. With lengths 3 and 2, place 4
            // takes first[1] and second[0], and the pairs repeat after 6 places.
            name.replace('#', QString::number(first[place % first.size()]));
            name.replace('*', QString::number(second[place % second.size()]));
            files << imageFile(name);
        }
        return files;
    }

    QSize sizeOf(const QString& file, const PictureDatabase& pictures) const
    {
        // The fixed size serves both a theme without a table and a file for which the table gives
        // no size.
        return m_theme.table ? pictures.size(*m_theme.table, file).value_or(unlistedSize) : unlistedSize;
    }

    const Theme& m_theme;
};

} // namespace

std::unique_ptr<Generator> makeGenerator(GameType type)
{
    // A type without a theme makes at() throw.
    return std::make_unique<PatternGenerator>(themes.at(type));
}

} // namespace oskelund::patterns
