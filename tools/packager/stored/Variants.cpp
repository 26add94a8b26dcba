#include "stored/Variants.h"

#include <bit>

namespace oskelund::packager {
namespace {

constexpr int featureCount = 4;

// The half of all variants that have an even, or by chance an odd, number of the masked bits set.
std::vector<int> halfOfVariants(unsigned mask, Random& random)
{
    const int parity = random.below(2);
    std::vector<int> variants;
    for (int variant = 0; variant < 1 << featureCount; ++variant) {
        if (std::popcount(variant & mask) % 2 == parity)
            variants.push_back(variant);
    }
    random.shuffle(variants);
    return variants;
}

} // namespace

Drawing variantOf(const Drawing& design, int variant)
{
    QStringList others;
    for (int feature = 0; feature < featureCount; ++feature)
        others << QStringLiteral(".%1%2").arg(QChar('a' + feature)).arg(1 - (variant >> feature & 1));
    return design.without(others.join(','));
}

std::vector<int> distantVariants(Random& random)
{
    return halfOfVariants((1u << featureCount) - 1, random);
}

std::vector<int> closeVariants(Random& random)
{
    return halfOfVariants(1u << random.below(featureCount), random);
}

} // namespace oskelund::packager
