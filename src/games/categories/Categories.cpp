/*
 * Wraps each game's builder function in one Generator class, so game types differ only in the
 * function looked up for them. A generate call bounds the level, finds the picture table and hands
 * the builder a fresh Picker, and the builder returns the finished puzzle.
 */
#include "games/categories/Categories.h"

#include "games/categories/Builders.h"

#include <algorithm>

namespace oskelund::categories {
namespace {

// These games remember nothing from one puzzle to the next.
class CategoryGenerator : public Generator {
public:
    using Builder = Puzzle (*)(const PuzzleContext&, const Picker&, Random&);

    explicit CategoryGenerator(Builder build) : m_build(build) {}

    Puzzle generate(const PuzzleContext& context, Random& random, const PictureDatabase& pictures) override
    {
        PuzzleContext bounded = context;
        // The builders look the level up in their tables, so 0 becomes 1 and anything above
        // maxLevel becomes maxLevel.
        bounded.level = std::clamp(context.level, 1, context.game.maxLevel);
        const PictureTable table = pictureTableNamed(QString(context.game.pictureTable)).value();
        return m_build(bounded, Picker(pictures, table, random), random);
    }

private:
    Builder m_build;
};

const std::map<GameType, CategoryGenerator::Builder> builders = {
    {GameType::Matching, matchingPuzzle},
    {GameType::Analogy, analogyPuzzle},
    {GameType::Combinations, combinationsPuzzle},
    {GameType::OddOneOut, oddOneOutPuzzle},
    {GameType::VisualIntegration, visualIntegrationPuzzle},
    {GameType::WoodenToys, woodenToysPuzzle},
};

} // namespace

std::unique_ptr<Generator> makeGenerator(GameType type)
{
    // at() throws std::out_of_range for a type without a builder.
    return std::make_unique<CategoryGenerator>(builders.at(type));
}

} // namespace oskelund::categories
