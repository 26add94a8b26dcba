/*
 * Maps each number game to a new generator, which the caller owns. Mental math joins two
 * generators behind one and chooses between them by level for each puzzle.
 */
#include "games/numbers/Numbers.h"

#include "games/numbers/Arithmetic.h"
#include "games/numbers/Comparison.h"
#include "games/numbers/Counting.h"
#include "games/numbers/Expressions.h"
#include "games/numbers/GiveMe.h"

namespace oskelund::numbers {
namespace {

// The level may cross from numbers to arithmetic in the middle of a visit.
class MentalMathGenerator : public Generator {
public:
    Puzzle generate(const PuzzleContext& context, Random& random, const PictureDatabase& pictures) override
    {
        return context.level < firstArithmeticLevel ? m_giveMe.generate(context, random, pictures)
                                                    : m_arithmetic.generate(context, random, pictures);
    }

private:
    // Both live as long as the visit's generator, so what GiveMeGenerator remembers of its last
    // digit survives a change of level.
    GiveMeGenerator m_giveMe;
    ArithmeticGenerator m_arithmetic;
};

} // namespace

std::unique_ptr<Generator> makeGenerator(GameType type)
{
    switch (type) {
    case GameType::MentalMath: return std::make_unique<MentalMathGenerator>();
    case GameType::CountEverything: return std::make_unique<CountEverythingGenerator>();
    case GameType::SelectiveAttention: return std::make_unique<SelectiveAttentionGenerator>();
    case GameType::ThreeNumberMath: return std::make_unique<ThreeNumberGenerator>();
    case GameType::OrderOfOperations: return std::make_unique<OrderOfOperationsGenerator>();
    case GameType::MathComparison: return std::make_unique<ComparisonGenerator>();
    // Any other game gives null, which the caller has to expect.
    default: return nullptr;
    }
}

} // namespace oskelund::numbers
