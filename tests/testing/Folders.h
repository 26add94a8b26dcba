#pragma once

#include <QString>

namespace oskelund::test {

// The package of this build, and the root of the source tree.
QString packageDir();
QString sourceDir();

} // namespace oskelund::test
