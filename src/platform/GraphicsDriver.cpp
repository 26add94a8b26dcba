/*
 * Loads OpenGL by creating a throwaway context on a thread, which waitUntilReady() or the
 * destructor joins.
 */
#include "platform/GraphicsDriver.h"

#include <QOpenGLContext>

namespace oskelund {

GraphicsDriver::GraphicsDriver()
    : m_readying([] {
          QOpenGLContext context;
          context.create();
      })
{
}

GraphicsDriver::~GraphicsDriver()
{
    // Destroying a joinable std::thread would terminate the program.
    waitUntilReady();
}

void GraphicsDriver::waitUntilReady()
{
    if (m_readying.joinable())
        m_readying.join();
}

} // namespace oskelund
