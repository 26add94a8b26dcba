#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <utility>
#include <vector>

namespace oskelund {

// The one source of chance. It is handed to whoever needs it, so that a seed replays any puzzle.
class Random {
public:
    explicit Random(std::uint32_t seed) : m_engine(seed) {}

    // 0 to count - 1.
    int below(int count);
    // Both ends included.
    int between(int first, int last) { return first + below(last - first + 1); }
    // From 0 up to, but not including, 1.
    double fraction();
    bool coin() { return below(2) == 1; }

    // Draws once more on hitting `previous`: a repeat becomes rare, not impossible.
    int betweenAvoiding(int first, int last, int previous);
    // One number from the lower half of first..last and one from the upper half.
    std::pair<int, int> twoDifferent(int first, int last);
    // `count` different numbers below `limit`, in random order.
    std::vector<int> indexes(int limit, int count);

    template <typename Items>
    auto pick(const Items& items)
    {
        return *std::next(std::begin(items), below(int(std::size(items))));
    }

    template <typename Items>
    void shuffle(Items& items)
    {
        for (int i = int(std::size(items)) - 1; i > 0; --i)
            std::swap(items[i], items[below(i + 1)]);
    }

    // `count` of the items, in random order.
    template <typename Items>
    auto sample(const Items& items, int count)
    {
        std::vector<typename Items::value_type> chosen;
        for (const int index : indexes(int(std::size(items)), count))
            chosen.push_back(items[index]);
        return chosen;
    }

private:
    std::mt19937 m_engine;
};

} // namespace oskelund
