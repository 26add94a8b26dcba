/*
 * Builds a model folder's address, whose closing slash makes a resolved file name land inside it.
 */
#include "playtime/arcade/screens/ViewSpace.h"

#include "platform/Services.h"

namespace oskelund {

QUrl modelFolder(const Services& services, const QString& game)
{
    return QUrl::fromLocalFile(services.packageDir + "/meshes/" + game + "/");
}

} // namespace oskelund
