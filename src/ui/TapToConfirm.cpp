/*
 * Asks on the first tap, confirms on the second and stops asking on timeout, with a signal at each
 * change.
 */
#include "ui/TapToConfirm.h"

#include <utility>

namespace oskelund {

bool TapToConfirm::tap()
{
    if (m_asking) {
        cancel();
        return true;
    }
    m_asking = true;
    m_timeout.start(m_window);
    emit changed();
    return false;
}

void TapToConfirm::hold(bool held)
{
    m_timeout.hold(held);
}

void TapToConfirm::cancel()
{
    m_timeout.stop();
    if (std::exchange(m_asking, false))
        emit changed();
}

} // namespace oskelund
