#include "support/ProgramFiles.h"

#include <QDir>
#include <QFileInfo>

namespace oskelund {

// The program as the system started it, whether or not Qt's application object has been made yet.
QStringList programFilePlaces(const QString& name)
{
    const QDir programs = QFileInfo(QFileInfo("/proc/self/exe").symLinkTarget()).dir();
    return {programs.filePath(name), QDir::cleanPath(programs.filePath("../lib/oskelund/" + name))};
}

} // namespace oskelund
