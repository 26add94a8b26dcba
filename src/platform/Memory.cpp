/*
 * Fixes malloc's mapping threshold and reads its counters.
 */
#include "platform/Memory.h"

#include <malloc.h>

namespace oskelund {

void tuneHeap()
{
    // 256 << 10 is 262,144 bytes.
    constexpr int threshold = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, threshold);
}

HeapFigures heapFigures()
{
    const struct mallinfo2 heap = mallinfo2();
    return {heap.uordblks, heap.fordblks, heap.hblkhd};
}

} // namespace oskelund
