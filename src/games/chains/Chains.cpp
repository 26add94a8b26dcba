/*
 * Builds the puzzles in which animals or people line up to move a car, a carrot or a cart. A table
 * row for each game type fixes the cast, the pictures and the places, and a generator keeps the
 * row it was made for. The level gives a length, the length gives a chain of cast numbers, and
 * that one chain feeds both the pieces and the spoken story. The position in the chain ties place,
 * mark and sentence together, so none of them can be reordered alone.
 */
#include "games/chains/Chains.h"

#include "games/Placement.h"
#include "games/chains/ChainLayouts.h"
#include "games/chains/ChainStory.h"
#include "support/Log.h"

#include <algorithm>

namespace oskelund::chains {
namespace {

struct ChainGame {
    GameType type;
    Anchor anchor;
    Cast cast;
    int castSize;
    const char* picturePrefix;
    int pictureSide;
    double scale;
    double targetScale;
    double (*queue)(int); // the pictures walk in the way they face
    const char* background;
    Places places;
};

using enum GameType;
using enum Cast;

// clang-format off
constexpr ChainGame chainGames[] = {
    // type           anchor          cast     of  picture   side scale target queue       background      places
    {Carrot,          Anchor::Carrot, Family,  7,  "fami_0", 210, 1,    1,   queueOnLeft,  "bg_carrot",    carrotPlaces},
    {Cart,            Anchor::Cart,   Animals, 13, "flex_a", 150, 1,    1,   queueOnRight, "bg_cart",      cartPlaces},
    {PushPullFamily,  Anchor::Car,    Family,  7,  "fami_0", 210, 1,    0.5, queueOnLeft,  "bg_push_pull", pushPullPlaces},
    {PushPullAnimals, Anchor::Car,    Animals, 20, "anim_a", 210, 0.7,  0.5, queueOnLeft,  "bg_push_pull", pushPullPlaces},
};

// The chain grows three times over: plainly, then with the pieces locked, then with them hidden as well.
constexpr std::array chainLengthByLevel = {
    1, 2, 2, 3, 3, 4, 4, 5, 5,
    2, 2, 3, 3, 4, 4, 5, 5, 5, 5,
    2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5,
};
// clang-format on

constexpr int firstListenOnlyLevel = 10;

class ChainGenerator : public Generator {
public:
    explicit ChainGenerator(const ChainGame& game) : m_game(game) {}

    Puzzle generate(const PuzzleContext& context, Random& random, const PictureDatabase&) override
    {
        const int level = knownLevel(context.level);
        // Levels count from 1: level 10 reads entry 9, a chain of 2, and is also the first to lock
        // its pieces.
        const int length = chainLengthByLevel[level - 1];
        // The first level introduces the cast one by one.
        const std::vector<int> chain = length == 1 ? std::vector{context.puzzleNumber % m_game.castSize}
                                                   : random.indexes(m_game.castSize, length);
        return {
            .background = imageFile(m_game.background),
            .gaps = marks(length),
            .pieces = pieces(chain, random),
            .introduction = {{generalIntroSentence(m_game.anchor)}},
            .instruction = words(chainStory(m_game.anchor, m_game.cast, chain, context.language)),
            .locksPieces = level >= firstListenOnlyLevel,
        };
    }

private:
    static int knownLevel(int level)
    {
        // The table has 30 entries, so levels 1 to 30 pass. Any other, such as 0 or 31, is logged
        // and played as level 1 instead of reading outside the table.
        if (level >= 1 && level <= std::ssize(chainLengthByLevel))
            return level;
        qCWarning(logApp) << "No chain for level" << level;
        return 1;
    }

    std::vector<FixedPicture> marks(int length) const
    {
        std::vector<FixedPicture> marks;
        for (int position = 0; position < length; ++position) {
            const QPointF foot = m_game.places[position];
            // Only a car chain of the full length 5 reaches the seat, at position 4. Its mark
            // moves from (890, 925) to (912, 915), while the piece's target is still worked out
            // from the unshifted place.
            const bool seat = m_game.anchor == Anchor::Car && position == longestChain - 1;
            marks.push_back(seat ? seatMark.centredAt(foot + seatOffset, 1)
                                 : standingMark.centredAt(foot, 1));
        }
        return marks;
    }

    std::vector<Piece> pieces(const std::vector<int>& chain, Random& random) const
    {
        const int length = int(chain.size());
        const QSize size(m_game.pictureSide, m_game.pictureSide);
        // Drawn apart from the chain, so that the waiting row need not show its order. Two pieces
        // wait at x of about 767 and 1333.
        const std::vector<int> starts = random.indexes(length, length);
        std::vector<Piece> pieces;
        pieces.reserve(length);
        for (int position = 0; position < length; ++position) {
            pieces.push_back({
                .file = imageFile(m_game.picturePrefix + QString::number(chain[position])),
                .home = centredAt(startPlace(starts[position], length), size, m_game.scale),
                .scale = m_game.scale,
                .target = standingAt(m_game.places[position], size, m_game.scale),
                .targetScale = m_game.targetScale,
                .entryX = m_game.queue(position),
            });
        }
        return pieces;
    }

    // Refers to a row of chainGames, which lasts as long as the program.
    const ChainGame& m_game;
};

} // namespace

// Finds the row by its type field, so the type must have a row in chainGames.
std::unique_ptr<Generator> makeGenerator(GameType type)
{
    return std::make_unique<ChainGenerator>(*std::ranges::find(chainGames, type, &ChainGame::type));
}

} // namespace oskelund::chains
