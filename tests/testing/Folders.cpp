/*
 * Returns two folder paths that the build defines as macros.
 */
#include "testing/Folders.h"

namespace oskelund::test {

QString packageDir()
{
    return QStringLiteral(PACKAGE_DIR);
}

QString sourceDir()
{
    return QStringLiteral(SOURCE_DIR);
}

} // namespace oskelund::test
