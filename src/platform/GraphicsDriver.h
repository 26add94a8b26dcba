#pragma once

#include <thread>

namespace oskelund {

// Readies the system's graphics driver on a thread of its own, from the start, while the app makes its first
// page: a context is made and let go of, which loads the driver and readies it for this display. Mesa's
// drivers bring the software renderer's compiler in tow, and loading one takes about as long as the rest of
// the start to the window, which would otherwise wait for it. A library that the app loads meanwhile waits
// for the driver's to be loaded, as does a thread started meanwhile; the start is quicker all the same.
//
// Qt readies its own use of OpenGL once, unguarded: until waitUntilReady() has returned, nothing else may ask
// it for OpenGL, and the window may not be made. Where there is no OpenGL the thread finds none and ends.
class GraphicsDriver {
public:
    GraphicsDriver();
    ~GraphicsDriver();
    GraphicsDriver(const GraphicsDriver&) = delete;
    GraphicsDriver& operator=(const GraphicsDriver&) = delete;

    void waitUntilReady();

private:
    std::thread m_readying;
};

} // namespace oskelund
