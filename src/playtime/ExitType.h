#pragma once

namespace oskelund {

// How a play time ended, as the end transition records it.
enum class ExitType {
    Finished = 1,     // the game ran out of things to do
    LeftByUser = 2,   // a swipe, a drag, Escape or a button
    DeveloperKey = 3, // a developer's shortcut, where a game offers one
};

} // namespace oskelund
