/*
 * Turns the description of a pool into words and draws from them. candidates lists the entries
 * that a range allows at the given learned count, and othersThan removes what is already taken
 * before it samples the rest. Randomness comes only from the Random passed in.
 */
#include "games/vocabulary/Pools.h"

#include <algorithm>

namespace oskelund::vocabulary {
namespace {

constexpr int boy = 0, girl = 1, brother = 9, sister = 10;
constexpr int slide = 3, playground = 5, swings = 6;

// The vehicles' baby and runner are people of the family's list too: a baby is not taken to the baby.
bool sameThing(Word one, Word other)
{
    constexpr std::pair<Word, Word> twice[] = {
        {{Topic::Vehicles, 15}, {Topic::Family, 6}},
        {{Topic::Vehicles, 11}, {Topic::Family, 15}},
    };
    // Compares both ways round, so callers need not care which list a word comes from.
    return one == other || std::ranges::any_of(twice, [&](const auto& pair) {
               return (one == pair.first && other == pair.second) ||
                      (one == pair.second && other == pair.first);
           });
}

// `end` is excluded, and an empty span gives no words.
std::vector<Word> entries(Topic topic, int first, int end, std::initializer_list<int> without = {})
{
    std::vector<Word> words;
    for (int entry = first; entry < end; ++entry) {
        if (std::ranges::count(without, entry) == 0)
            words.push_back({topic, entry});
    }
    return words;
}

} // namespace

std::vector<Word> candidates(const Pool& pool, const PuzzleContext& context, int learned, Random& random)
{
    const auto [topic, range, count] = pool;
    switch (range) {
    case Range::First: return entries(topic, 0, count);
    case Range::Learned: return entries(topic, 0, learned);
    case Range::LearnedButFirst: return entries(topic, 1, learned);
    // Nothing clamps the start: learned must be at least count here, and at least count + 1 for
    // BeforeNewest.
    case Range::Newest: return entries(topic, learned - count, learned);
    case Range::BeforeNewest: return entries(topic, learned - 1 - count, learned - 1);
    case Range::KnownElsewhere:
        return entries(topic, 0, topic == Topic::Animals ? context.learnedAnimals : context.learnedFamily);
    case Range::Relatives:
        // Up to nine learned words, the brother (entry 9) is not among them, so no coin is tossed
        // and nobody is left out.
        return learned <= brother || random.coin() ? entries(topic, 0, learned, {brother, sister})
                                                   : entries(topic, 0, learned, {boy, girl});
    case Range::Places:
        // At six learned words either side leaves five: 0 to 4, or 0, 1, 2, 4 and 5.
        return random.coin() ? entries(topic, 0, learned, {playground})
                             : entries(topic, 0, learned, {slide, swings});
    }
    return {};
}

std::vector<Word> othersThan(const std::vector<Word>& taken, std::vector<Word> candidates, int count,
                             Random& random)
{
    // Works on its own copy, and filters before sampling so that removed words do not reduce the
    // number drawn.
    std::erase_if(candidates, [&](Word word) {
        return std::ranges::any_of(taken, [&](Word piece) { return sameThing(piece, word); });
    });
    return random.sample(candidates, count);
}

} // namespace oskelund::vocabulary
