#pragma once

namespace oskelund {

// Gives every block of 256 KiB or more a mapping of its own, returned to the system when it is freed.
//
// Decoded pictures and the renderer's textures are such blocks, made and freed with every puzzle. By default
// the allocator raises that threshold to the size of each mapped block freed, up to 32 MB, and from then on
// carves pictures out of the general heap, where the holes that they leave between smaller blocks are kept:
// a thousand puzzles left 230 MB free but held beside 90 MB in use. Setting the threshold keeps it fixed.
void mapLargeBlocksApart();

} // namespace oskelund
