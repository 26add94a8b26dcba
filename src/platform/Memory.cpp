#include "platform/Memory.h"

#include <malloc.h>

namespace oskelund {

void mapLargeBlocksApart()
{
    constexpr int threshold = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, threshold);
}

} // namespace oskelund
