#include "games/sorting/Sorting.h"

#include "games/Placement.h"
#include "games/sorting/Layout.h"
#include "games/sorting/Themes.h"

#include <algorithm>
#include <ranges>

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
    const Stage& stage = *std::ranges::find_if(course.stages | std::views::reverse,
                                               [level](const Stage& s) { return s.firstLevel <= level; });
    const int sorted = stage.attributes[context.puzzleNumber % stage.attributes.size()];
    return {sorted,
            stage.counts.empty() ? course.fullTable[sorted] : stage.counts.at(level - stage.firstLevel)};
}

// The pictures of one bin: every combination of the other attributes, in the order of their names.
QStringList binFiles(const Theme& theme, const Task& task, int binValue)
{
    QStringList files{imageFile(theme.name)};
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
        const double scale = m_theme.scales[count <= 6 ? 0 : count <= 12 ? 1 : 2];
        const std::vector<QPointF> homes = random.sample(layout::startPlaces(count), count);

        Puzzle puzzle{.background = imageFile(layout::background),
                      .instruction = words({QString("_sort_by_") + sorted.word})};
        for (const int bin : {0, 1}) {
            for (const QString& file : files[bin]) {
                const QSize size = pictures.size(m_theme.table, file).value_or(unlistedSize);
                if (file == files[bin].front())
                    puzzle.fixed.push_back({file, centredAt(layout::bins[bin], size, scale), scale});
                puzzle.pieces.push_back(
                    {.file = file,
                     .home = centredAt(homes[puzzle.pieces.size()], size, scale),
                     .scale = scale,
                     .target =
                         centredAt(layout::spotInBin(bin, size * globalScale * scale, random), size, scale),
                     .targetScale = layout::targetScale});
            }
        }
        return puzzle;
    }

private:
    const Theme& m_theme;
};

} // namespace

std::unique_ptr<Generator> makeGenerator(GameType type)
{
    return std::make_unique<SortGenerator>(themeOf(type));
}

} // namespace oskelund::sorting
