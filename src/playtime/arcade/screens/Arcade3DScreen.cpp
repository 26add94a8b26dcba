/*
 * Adds to an arcade screen the folder of its models, set once at construction, and the view's
 * aspect.
 */
#include "playtime/arcade/screens/Arcade3DScreen.h"

#include "platform/Services.h"

namespace oskelund {

Arcade3DScreen::Arcade3DScreen(Services& services, const QString& name, const QString& view,
                               std::unique_ptr<arcade::Rules> rules, const QString& music,
                               const QString& models)
    : ArcadeScreen(services, name, view, std::move(rules), music), m_meshes(modelFolder(services, models))
{
}

void Arcade3DScreen::setViewAspect(double aspect)
{
    // A shape of zero or less, or the one already held, never reaches viewShaped.
    if (aspect <= 0 || aspect == m_viewAspect)
        return;
    m_viewAspect = aspect;
    viewShaped();
}

} // namespace oskelund
