/*
 * Helpers that the commands share, which turn a missing option, a bad number or a failed write
 * into an Error.
 */
#include "Commands.h"

#include "support/Error.h"

namespace oskelund::inspect {

QString packageDir()
{
    return QStringLiteral(PACKAGE_DIR);
}

QString requiredOption(const QCommandLineParser& parser, const QString& name)
{
    if (!parser.isSet(name))
        throw Error("--" + name + " is missing");
    return parser.value(name);
}

// Both bounds are allowed. Text such as "", "3x" or a number too big for an int fails like one out
// of range.
int numberBetween(const QString& text, const QString& option, int least, int most)
{
    bool isNumber = false;
    const int value = text.toInt(&isNumber);
    if (!isNumber || value < least || value > most)
        throw Error(QStringLiteral("--%1 takes a number from %2 to %3").arg(option).arg(least).arg(most));
    return value;
}

void save(const QImage& image, const QString& file)
{
    if (!image.save(file))
        throw Error("cannot write " + file);
}

} // namespace oskelund::inspect
