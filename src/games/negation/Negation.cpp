#include "games/negation/Negation.h"

#include "games/vocabulary/Pools.h"
#include "games/vocabulary/Request.h"
#include "games/vocabulary/VocabularyLayout.h"
#include "language/Grammar.h"
#include "support/Log.h"

#include <algorithm>

namespace oskelund::negation {
namespace {

using namespace vocabulary;
using enum GameType;

struct NegationGame {
    GameType type;
    Pool evenLevelPieces; // odd levels move animals
    double pieceScale;
    Pool places;
    double placeScale;
    StarLayout layout;
};

struct Counts {
    int pieces;
    int places;
};

constexpr Pool plainColours{Topic::Colours, Range::First, 6};
constexpr Pool wholeHome{Topic::Home, Range::First, 10};

// clang-format off

// The people stand higher, so that what is brought to them lies below their faces.
constexpr StarLayout raisedStar = {
    .threePieces  = closeStar.threePieces,
    .fourPieces   = closeStar.fourPieces,
    .places       = {{{960, 230}, {430, 570}, {1600, 530}, {500, 1150}, {1550, 1140}}},
    .targetOffset = {60, 50},
};

constexpr NegationGame games[] = {
    // type           pieces       scale places        scale layout
    {NegationColors,  allBalls,    1,    plainColours,  1,   closeStar},
    {NegationAnimals, allBalls,    0.9,  commonAnimals, 1,   closeStar},
    {NegationFamily,  allBalls,    0.9,  closeFamily,   0.9, raisedStar},
    {NegationHome,    closeFamily, 0.7,  wholeHome,     1,   closeStar},
};

// Each serves an odd level and the even one after it.
constexpr Counts countsByLevelPair[] = {
    {1, 2}, {2, 2}, {3, 2}, {4, 2}, // from level 1
    {1, 3}, {2, 3}, {3, 3}, {4, 3}, //  9
    {1, 4}, {2, 4}, {3, 4}, {4, 4}, // 17
    {1, 5}, {2, 5}, {3, 5}, {4, 5}, // 25
            {2, 3}, {3, 3}, {4, 3}, // 33, and from here on the pieces are hidden while the voice speaks
            {2, 4}, {3, 4}, {4, 4}, // 39
            {2, 5}, {3, 5}, {4, 5}, // 45
};
// clang-format on

constexpr int levelCount = 2 * int(std::size(countsByLevelPair));

// An animal as a place has other clips here than in the vocabulary games.
QStringList namePlace(Word place, Language language)
{
    if (place.topic == Topic::Animals && !hasCases(language))
        return {clipOf("anme_", place)};
    return saidAsPlace(place, language);
}

// Every third puzzle gives a rest by simply naming the place.
QStringList instruction(const PuzzleContext& context, Word thing, std::span<const Word> places)
{
    const Request request{thing, context.language, namePlace};
    const bool affirmative = (context.puzzleNumber + 1) % 3 == 0;
    return affirmative ? request.to(places.front()) : request.notTo(places.subspan(1));
}

class NegationGenerator : public Generator {
public:
    explicit NegationGenerator(const NegationGame& game) : m_game(game) {}

    Puzzle generate(const PuzzleContext& context, Random& random, const PictureDatabase&) override
    {
        if (context.level >= 1 && context.level <= levelCount)
            m_level = context.level;
        else
            qCWarning(logApp) << "No negation for level" << context.level;

        const auto wordsOf = [&](const Pool& pool) { return candidates(pool, context, 0, random); };
        const Counts counts = countsByLevelPair[(m_level - 1) / 2];
        const std::vector<Word> pieces =
            random.sample(wordsOf(m_level % 2 == 1 ? commonAnimals : m_game.evenLevelPieces), counts.pieces);
        const std::vector<Word> places = othersThan(pieces, wordsOf(m_game.places), counts.places, random);

        Puzzle puzzle =
            onStar(m_game.layout, {pieces, m_game.pieceScale}, {places, m_game.placeScale}, random);
        puzzle.instruction = words(instruction(context, pieces.front(), places));
        return puzzle;
    }

private:
    const NegationGame& m_game;
    int m_level = 1; // the last that was in range
};

} // namespace

std::unique_ptr<Generator> makeGenerator(GameType type)
{
    return std::make_unique<NegationGenerator>(*std::ranges::find(games, type, &NegationGame::type));
}

} // namespace oskelund::negation
