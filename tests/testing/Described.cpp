/*
 * Compares the features named in clip names with the digits in a picture's file name. A feature
 * that the words leave out cannot make the answer false.
 */
#include "testing/Described.h"

#include <QRegularExpression>

#include <array>

namespace oskelund::test {

bool describes(const QStringList& words, const QString& pictureFile)
{
    static const std::array<QRegularExpression, 4> patterns = {
        QRegularExpression("(?:noun|noim|nopl|nouh|nosp)_(\\d)"),
        QRegularExpression("(?:size|sisp)_(\\d)"),
        QRegularExpression("colr_(\\d)"),
        QRegularExpression("num[bn]_(\\d)"),
    };
    // The name must have at least four characters, one digit for each pattern in the same order.
    const QString digits = baseName(pictureFile).last(4);
    for (int feature = 0; feature < 4; ++feature) {
        // Number digits count from zero: a 2 matches "numb_3".
        const int shown = digits[feature].digitValue() + (feature == 3 ? 1 : 0);
        const auto said = patterns[feature].match(words.join(' '));
        if (said.hasMatch() && said.captured(1).toInt() != shown)
            return false;
    }
    return true;
}

QString baseName(const QString& file)
{
    return file.section('/', -1).section('.', 0, 0);
}

} // namespace oskelund::test
