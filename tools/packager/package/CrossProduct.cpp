/*
 * Builds the combinations of attribute values, and adds a picture together with its row, so that
 * the file name and the categories come from the same values.
 */
#include "package/CrossProduct.h"

#include "games/categories/Picker.h"

#include <algorithm>

namespace oskelund::packager {
namespace {

Row rowOf(PictureTable table, const Attributes& attributes, int type)
{
    Row row{.table = table, .type = type};
    // The row must have room for all attributes, as the copy does not check; categories past the
    // last one keep their default.
    std::ranges::copy(attributes, row.categories.begin());
    return row;
}

} // namespace

std::vector<Attributes> crossProduct(const std::vector<int>& valueCounts, int first)
{
    // Starts from one empty combination, which each attribute lengthens. Counts {2, 3} from 0 give
    // 00, 01, 02, 10, 11, 12; a count of 0 leaves no combination at all.
    std::vector<Attributes> combinations{{}};
    for (const int count : valueCounts) {
        std::vector<Attributes> longer;
        for (const Attributes& start : combinations) {
            for (int value = first; value < first + count; ++value)
                longer.emplace_back(start).push_back(value);
        }
        combinations = std::move(longer);
    }
    return combinations;
}

QString digits(const Attributes& attributes)
{
    QString text;
    // Values must be single digits for names to stay distinct: {1, 12} and {11, 2} would both read
    // 112.
    for (const int value : attributes)
        text += QString::number(value);
    return text;
}

void addToTable(Package& package, PictureTable table, const Attributes& attributes, QSize size,
                const Drawing& drawing, int type)
{
    package.picture(tableName(table) + '_' + digits(attributes), size, drawing,
                    rowOf(table, attributes, type));
}

void addWholeToTable(Package& package, PictureTable table, const Attributes& first, const Attributes& second,
                     QSize size, const Drawing& drawing)
{
    Attributes both = first;
    both.insert(both.end(), second.begin(), second.end());
    const QString name = tableName(table) + '_' + digits(first) + '_' + digits(second);
    package.picture(name, size, drawing, rowOf(table, both, categories::wholeType));
}

} // namespace oskelund::packager
