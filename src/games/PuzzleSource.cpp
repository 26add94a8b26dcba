/*
 * Supplies the next puzzle of a game, from its generator if the type has one and otherwise from
 * the scenes stored in the package. Stored sprites are sorted by type into background, fixed
 * pictures and pieces. Rehearsal drives the same source through a run of puzzles, advancing the
 * context after each one.
 */
#include "games/PuzzleSource.h"

#include "games/GameTypes.h"
#include "storage/StoredScenes.h"
#include "support/Error.h"

namespace oskelund {
namespace {

// The first position is the target and later ones are wrong places. A distractor's first position
// is dropped, so it gets no target. Coordinates are paired up to the shorter list: three xs and
// two ys give two positions.
Piece storedPiece(const StoredSprite& sprite, double scale)
{
    Piece piece{.file = sprite.file,
                .home = sprite.home(),
                .scale = scale,
                .targetScale = sprite.targetScale,
                .order = sprite.orderIndex};
    const std::vector<double> xs = sprite.targetsX();
    const std::vector<double> ys = sprite.targetsY();
    for (std::size_t i = 0; i < std::min(xs.size(), ys.size()); ++i) {
        if (i > 0)
            piece.wrongPlaces.emplace_back(xs[i], ys[i]);
        else if (!sprite.isDistractor())
            piece.target = {xs[i], ys[i]};
    }
    return piece;
}

Puzzle storedPuzzle(const StoredScenes& scenes, const PuzzleContext& context)
{
    const int bundle = bundleOf(context.game, context.level);
    const int count = scenes.countInBundle(bundle);
    if (count == 0)
        throw Error(QStringLiteral("The package has no scenes in bundle %1.").arg(bundle));
    // Wraps round, so the index may grow without limit: with 3 scenes, index 7 shows scene 1.
    const StoredScene& scene = *scenes.sceneInBundle(bundle, context.sceneIndex % count);

    Puzzle puzzle{.mascot = scene.mascot};
    for (const StoredSprite& sprite : scene.sprites) {
        using enum StoredSprite::Type;
        using enum FixedPicture::Role;
        // Converts from the package's global scale to this app's: a sprite scale of 0.5 under a
        // package scale of 4 becomes 0.5 * 4 / 2 = 1.
        const double scale = sprite.scale.x() * scenes.globalScale().x() / globalScale;
        if (sprite.type == Background)
            puzzle.background = sprite.file;
        else if (sprite.type == Static)
            puzzle.fixed.push_back(
                {sprite.file, sprite.position, scale, sprite.holdsTargets() ? Holder : Plain});
        else if (sprite.type == Dynamic)
            puzzle.pieces.push_back(storedPiece(sprite, scale));
    }
    return puzzle;
}

} // namespace

PuzzleSource::PuzzleSource(const PictureDatabase& pictures, const StoredScenes& scenes)
    : m_pictures(pictures), m_scenes(scenes)
{
}

Puzzle PuzzleSource::next(const PuzzleContext& context, Random& random)
{
    // A first visit inserts null here. A stored game stays null, so makeGenerator is asked again
    // each time and gives null again.
    std::unique_ptr<Generator>& generator = m_generators[context.game.type];
    if (!generator)
        generator = makeGenerator(context.game.type);
    Puzzle puzzle =
        generator ? generator->generate(context, random, m_pictures) : storedPuzzle(m_scenes, context);
    // Only a puzzle silent in both lists gets the game's own clip, and an empty clip name adds
    // nothing. The name is dereferenced, so it must not be null.
    if (puzzle.introduction.empty() && puzzle.instruction.empty() && *context.game.instruction)
        puzzle.introduction = {{context.game.instruction, Clip::Folder::GameInstructions}};
    return puzzle;
}

Rehearsal::Rehearsal(const PuzzleContext& first, std::uint32_t seed, const PictureDatabase& pictures,
                     const StoredScenes& scenes)
    : context(first), m_random(seed), m_source(pictures, scenes)
{
    // The seed 1 begins with a level's first stored scene, the seed 2 with its second, and so on.
    constexpr std::uint32_t ampleSceneCount = 1000;
    // The subtraction is unsigned, so seed 0 wraps round to index 295 and the index is never
    // negative.
    context.sceneIndex = int((seed - 1) % ampleSceneCount);
}

Puzzle Rehearsal::next()
{
    Puzzle puzzle = m_source.next(context, m_random);
    ++context.puzzleNumber;
    ++context.sceneIndex;
    context.firstInLevel = false;
    // A puzzle that sets no counter leaves the old one standing.
    context.arithmeticCounter = puzzle.nextArithmeticCounter.value_or(context.arithmeticCounter);
    return puzzle;
}

} // namespace oskelund
