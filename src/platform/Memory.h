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
// The number of heaps is left to the allocator, which gives a thread that meets another in a heap one of its
// own: capping them at two saved the home screen 2-3 MB but let a thousand puzzles leave up to 7.5 % more
// behind (the renderer's blocks and the picture readers' interleaved in one heap), at eight 1 MB for 3.9 %.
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
