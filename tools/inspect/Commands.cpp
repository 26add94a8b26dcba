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

} // namespace oskelund::inspect
