#pragma once

#include <cstddef>

namespace oskelund {

// Sets up the allocator for a process that decodes pictures on several threads while it draws. Call it before
// threads start; calling it again does no harm.
//
// Every block of 256 KiB or more gets a mapping of its own, returned to the system when it is freed. Decoded
// pictures and the renderer's textures are such blocks, made and freed with every puzzle. By default the
// allocator raises that threshold to the size of each mapped block freed, up to 32 MB, and from then on
// carves pictures out of the general heap, where the holes that they leave between smaller blocks are kept: a
// thousand puzzles left 230 MB free but held beside 90 MB in use. Setting the threshold keeps it fixed.
//
// Threads share two heaps. By default each thread that allocates under contention gets a heap of its own, up
// to eight per core, and keeps its free memory there: the fifteen threads that read the home screen's
// pictures ahead left about 4 MB so kept, and the home screen took 2 MB more with four heaps than with two.
// Large blocks do not come from these heaps, and each thread keeps a small cache of its own, so sharing costs
// little: the start is as quick (a single heap made it slower).
void tuneHeap();

// What the allocator holds, in bytes: what is in use in its heaps, what it keeps there freed, and the blocks
// mapped on their own. The first two tell a leak from fragmentation.
struct HeapFigures {
    std::size_t inUse = 0;
    std::size_t free = 0;
    std::size_t mapped = 0;
};
HeapFigures heapFigures();

} // namespace oskelund
