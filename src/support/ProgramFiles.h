#pragma once

#include <QStringList>

namespace oskelund {

// Where a file that comes with the program may be, in the order to try: beside the program, as in a build,
// and then in the installation's own library folder (`../lib/oskelund` from the program's folder).
QStringList programFilePlaces(const QString& name);

} // namespace oskelund
