#pragma once

namespace oskelund {

// Starts loading the system's graphics driver on a thread of its own, so that the window, which waits for it
// first of all, finds it loaded while its first page is made meanwhile. While a library loads, loading
// another or starting a thread waits for it: so what runs meanwhile must do neither.
//
// Mesa's drivers are one library under several names, with the software renderer's compiler in tow: loading
// it takes about as long as the rest of the start to the window. Where it is not installed this does nothing;
// where another vendor's driver draws, it costs that library's memory.
void loadGraphicsDriverAhead();

} // namespace oskelund
