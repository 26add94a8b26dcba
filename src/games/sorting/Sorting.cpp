/*
 * Makes puzzles with two bins that differ in one attribute, while the pictures vary in the others.
 * generate asks taskFor what to sort by and how many values each attribute gets, draws two values,
 * and lets binFiles name the pictures for each. Both lists have to be complete before the places
 * and the scale are chosen, because these depend on the total.
 */
#include "games/sorting/Sorting.h"

#include "games/Placement.h"
#include "games/sorting/Layout.h"
#include "games/sorting/Themes.h"

#include <algorithm>

namespace oskelund::sorting {
namespace {

constexpr QSize unlistedSize{250, 250};

struct Task {
    int sorted; // the attribute
    Counts counts;
};

Task taskFor(const Course& course, const PuzzleContext& context)
{
    const int level = std::clamp(context.level, 1, context.game.maxLevel);
    // The search runs from the back, so the runs must rise by first level and the first must start
    // at 1. Otherwise it could pick the wrong run or find none and read past the end.
    const LevelRun& run = *std::find_if(course.runs.rbegin(), course.runs.rend(),
                                        [level](const LevelRun& r) { return r.firstLevel <= level; });
    const int sorted = run.attributes[context.puzzleNumber % run.attributes.size()];
    // Level 9 of the objects course lies in the run from 7 and takes entry 2, {5, 1, 1, 1}. Level
    // 17 lists no counts, so a puzzle sorted by colour takes the rotation's {4, 3, 1, 1}.
    return {sorted, run.counts.empty() ? course.rotation[sorted] : run.counts.at(level - run.firstLevel)};
}

// The pictures of one bin: every combination of the other attributes, in the order of their names.
QStringList binFiles(const Theme& theme, const Task& task, int binValue)
{
    QStringList files{imageFile(theme.name)};
    // Each round fills the first '#' left in the name, so the attributes must come in the order of
    // those signs. Counts of {1, 3, 2, 1} make 6 files.
    for (int attribute = 0; attribute < attributeCount; ++attribute) {
        const int firstDigit =
            theme.attributes[attribute].firstDigit + (attribute == task.sorted ? binValue : 0);
        QStringList filled;
        for (const QString& file : files) {
            for (int i = 0; i < task.counts[attribute]; ++i)
                filled << QString(file).replace(file.indexOf('#'), 1, QString::number(firstDigit + i));
        }
        files = filled;
    }
    return files;
}

double scaleFor(const Theme& theme, int pieces)
{
    if (pieces <= 6)
        return theme.scales.upToSix;
    return pieces <= 12 ? theme.scales.upToTwelve : theme.scales.more;
}

Piece pieceFor(int bin, const QString& file, QSize size, double scale, QPointF place, Random& random)
{
    // The spot depends on the room the piece takes up on the stage, hence both scales; centredAt
    // gets the plain size and the scale apart.
    const QPointF spot = layout::spotInBin(bin, size * globalScale * scale, random);
    return {.file = file,
            .home = centredAt(place, size, scale),
            .scale = scale,
            .target = centredAt(spot, size, scale),
            .targetScale = layout::targetScale,
            .bin = layout::binFloor(bin)};
}

class SortGenerator : public Generator {
public:
    explicit SortGenerator(const Theme& theme) : m_theme(theme) {}

    Puzzle generate(const PuzzleContext& context, Random& random, const PictureDatabase& pictures) override
    {
        const Task task = taskFor(m_theme.course, context);
        const Attribute& sorted = m_theme.attributes[task.sorted];
        const auto [leftValue, rightValue] = random.twoDifferent(sorted.firstToSort, sorted.lastToSort);
        const std::array files = {binFiles(m_theme, task, leftValue), binFiles(m_theme, task, rightValue)};

        const int count = int(files[0].size() + files[1].size());
        const double scale = scaleFor(m_theme, count);
        const std::vector<QPointF> homes = random.sample(layout::startPlaces(count), count);

        Puzzle puzzle{.background = imageFile(layout::background),
                      .instruction = words({QString("_sort_by_") + sorted.word})};
        for (const int bin : {0, 1}) {
            for (const QString& file : files[bin]) {
                const QSize size = pictures.size(m_theme.table, file).value_or(unlistedSize);
                // The first picture of a bin serves twice, as the sample that lies there and as a
                // piece to sort.
                if (file == files[bin].front())
                    puzzle.fixed.push_back({file, centredAt(layout::bins[bin], size, scale), scale});
                // The number of pieces so far runs on across both bins, so no home is dealt twice.
                puzzle.pieces.push_back(
                    pieceFor(bin, file, size, scale, homes[puzzle.pieces.size()], random));
            }
        }
        return puzzle;
    }

private:
    // Only a reference is kept, so the theme has to outlive the generator.
    const Theme& m_theme;
};

} // namespace

// A type without a theme makes themeOf throw; there is no null result as in the sentence games.
std::unique_ptr<Generator> makeGenerator(GameType type)
{
    return std::make_unique<SortGenerator>(themeOf(type));
}

} // namespace oskelund::sorting
