#pragma once

#include <algorithm>

namespace oskelund {

// The page that a vertical swipe of the caregivers' lists leads to: one further for a swipe upwards of
// more than a tenth of the window's height, or of 50 pixels in a low window; one back for one downwards.
// The ends of the list stay where they are.
inline int pageAfterSwipe(int page, int pageCount, double upwards, double windowHeight)
{
    const int distance = windowHeight <= 499 ? 50 : int(windowHeight) / 10;
    const int step = upwards > distance ? 1 : upwards < -distance ? -1 : 0;
    return std::clamp(page + step, 0, pageCount - 1);
}

} // namespace oskelund
