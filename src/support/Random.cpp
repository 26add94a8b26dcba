/*
 * Draws numbers, pairs and index lists from one engine, so the order of the calls decides what
 * each gets.
 */
#include "support/Random.h"

#include <numeric>
#include <stdexcept>

namespace oskelund {

// Scales a 32-bit draw to the range by keeping the high half of the product: 2^31 with a count of
// 6 gives 3.
int Random::below(int count)
{
    if (count < 1)
        throw std::invalid_argument("cannot draw from an empty range");
    // The standard distributions differ between libraries; this gives a seed one meaning everywhere.
    return int((std::uint64_t(m_engine()) * std::uint64_t(count)) >> 32);
}

double Random::fraction()
{
    return double(m_engine()) / (double(std::mt19937::max()) + 1);
}

int Random::betweenAvoiding(int first, int last, int previous)
{
    const int drawn = between(first, last);
    return drawn == previous ? between(first, last) : drawn;
}

std::pair<int, int> Random::twoDifferent(int first, int last)
{
    // 1 to 6 splits into 1-3 and 4-6, and 1 to 5 into 1-2 and 3-5. A range of one number leaves
    // the lower half empty, and below() throws.
    const int middle = first + (last - first + 1) / 2;
    const int lower = between(first, middle - 1);
    return {lower, between(middle, last)};
}

std::vector<int> Random::indexes(int limit, int count)
{
    if (count < 0 || count > limit)
        throw std::invalid_argument("cannot choose more items than there are");
    std::vector<int> all(limit);
    std::iota(all.begin(), all.end(), 0);
    shuffle(all);
    all.resize(count);
    return all;
}

} // namespace oskelund
