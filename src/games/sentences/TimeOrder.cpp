#include "games/sentences/TimeOrder.h"

#include "games/Gaps.h"
#include "games/RowChoice.h"
#include "games/sentences/Grids.h"
#include "games/sentences/SentenceGrid.h"
#include "language/Grammar.h"

#include <algorithm>

namespace oskelund::sentences {
namespace {

struct Row {
    int animalsInSentence;
    // The turn of n0, n1 and n2. Two that are asked for together go in the order of mention.
    std::array<int, 3> animalOrder;
};

// clang-format off
constexpr Row rows[] = {
    /*  0 */ {2, {0, 1}},
    /*  1 */ {2, {0, 1}},
    /*  2 */ {2, {1, 0}},
    /*  3 */ {2, {1, 0}},
    /*  4 */ {3, {0, 1, 2}},
    /*  5 */ {3, {0, 1, 2}},
    /*  6 */ {3, {2, 0, 1}},
    /*  7 */ {3, {0, 1, 2}},
    /*  8 */ {3, {2, 0, 1}},
    /*  9 */ {3, {0, 1, 2}},
    /* 10 */ {3, {1, 0, 2}},
    /* 11 */ {3, {1, 2, 0}},
};

constexpr LevelRows levels[] = {
    // up to level, rows from, to
    {1,  0, 0},
    {2,  1, 1},
    {3,  2, 2},
    {4,  3, 3},
    {5,  0, 1},
    {7,  0, 3},
    {8,  4, 5},
    {9,  4, 7},
    {10, 0, 7},
    {15, 0, 11},
};
// clang-format on

// Synonyms, so that the plainest requests do not always sound alike.
void varyWording(QStringList& clips, int row, Random& random)
{
    constexpr std::array rowsWithHandMe = {0, 3, 4, 5};
    if (random.coin() && std::ranges::count(rowsWithHandMe, row) > 0)
        std::ranges::replace(clips, QString("_give_me"), QString("_hand_me"));
    if (random.coin() && row == 0)
        std::ranges::replace(clips, QString("_then"), QString("_afterwards"));
}

class TimeOrderGenerator : public Generator {
public:
    Puzzle generate(const PuzzleContext& context, Random& random, const PictureDatabase&) override
    {
        const int row = context.developer ? nextRowInTurn() : m_rows.draw(context.level, random);
        const std::vector<int> animals = random.indexes(animalCount, rows[row].animalsInSentence);

        std::vector<Piece> pieces = waitingAnimals("flex_a", animalSize, animals, timeOrderLayout, random);
        for (size_t i = 0; i < pieces.size(); ++i) {
            pieces[i].target = standingAt(timeOrderLayout.target, animalSize);
            pieces[i].order = rows[row].animalOrder[i];
        }

        QStringList clips = timeOrderSentence(row, animals, context.language);
        if (context.level > 1)
            varyWording(clips, row, random);
        return {.background = imageFile("lang_bg_1"),
                .gaps = pictureGap.standingAt({timeOrderLayout.target}, 0.9),
                .pieces = pieces,
                .instruction = words(clips)};
    }

private:
    // Whatever the level, so that every sentence can be listened to. It stays on the last.
    int nextRowInTurn() { return std::min(m_sentenceCounter++, int(std::size(rows)) - 1); }

    RowChoice m_rows{levels};
    int m_sentenceCounter = 0;
};

} // namespace

std::unique_ptr<Generator> makeTimeOrderGenerator()
{
    return std::make_unique<TimeOrderGenerator>();
}

QStringList timeOrderSentence(int row, const std::vector<int>& animals, Language language)
{
    // Every animal is the object of "give me". An Arabic name says "and" with it.
    std::vector<Inflection::NameForm> joined;
    if (language == Language::AR)
        joined.push_back({"anda_", {"_and"}});
    const Inflection inflection{.nameForms = joined, .otherNames = hasCases(language) ? "aniv_" : "anme_"};
    return fillIn(timeOrderRequest(row, language), animals, language, inflection);
}

} // namespace oskelund::sentences
