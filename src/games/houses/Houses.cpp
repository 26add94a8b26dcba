/*
 * Builds puzzles in which two to four animals go to the rooms that a sentence gives them. The
 * level draws a row of the sentence table, the row fixes the layout and who lives where, and a
 * random cast fills the numbers n0 to n3. The pieces and the spoken sentence index that same cast,
 * so the animal named is the one whose target is its room.
 */
#include "games/houses/Houses.h"

#include "games/Placement.h"
#include "games/RowChoice.h"
#include "games/houses/SentenceAssembly.h"

namespace oskelund::houses {
namespace {

constexpr int animalCount = 13;
constexpr QSize animalSize{150, 150};
constexpr double targetScale = 0.5;

// clang-format off
constexpr LevelRows levels[] = {
    // up to level, rows from, to
    {1,  0,  1},
    {2,  2,  3},
    {3,  0,  3},
    {4,  4,  5},
    {5,  4,  11},
    {6,  4,  21},
    {7,  22, 23},
    {8,  21, 29},
    {9,  21, 39},
    {10, 4,  39},
    {12, 40, 47},
    {13, 40, 79},
    {20, 4,  79},
};
// clang-format on

std::vector<QPointF> startPlaces(int count)
{
    switch (count) {
    case 2: return {{1600, 1310}, {1850, 1000}};
    case 3: return {{1460, 1310}, {1760, 1000}, {1800, 1300}};
    default: return {{1460, 1310}, {1590, 1010}, {1850, 880}, {1800, 1300}};
    }
}

// A single storey has a clip for each number of houses, such as _flex_lang_intro_1_3, but two
// storeys share _flex_lang_intro_2 for two animals and for four.
QString generalIntroSentence(const HouseLayout& layout)
{
    const QString name = "_flex_lang_intro_" + QString::number(layout.storeys);
    return layout.storeys == 1 ? name + '_' + QString::number(layout.animals) : name;
}

// Walks the rooms but stores each piece under its animal's number: with animalPosition {1, 0},
// room 0 is the target of piece 1. The numbers must cover 0 to animals - 1 once each, or a piece
// would stay blank.
std::vector<Piece> pieces(const SentenceStructure& structure, const std::vector<int>& animals)
{
    const HouseLayout& layout = structure.layout();
    const std::vector<QPointF> starts = startPlaces(layout.animals);
    std::vector<Piece> pieces(layout.animals);
    for (int place = 0; place < layout.animals; ++place) {
        const int slot = structure.animalPosition[place];
        pieces[slot] = {
            .file = imageFile("flex_a" + QString::number(animals[slot])),
            .home = centredAt(starts[slot], animalSize),
            .target = centredAt(layout.places[place], animalSize),
            .targetScale = targetScale,
            .entryX = queueOnRight(slot),
        };
    }
    return pieces;
}

class HousesGenerator : public Generator {
public:
    Puzzle generate(const PuzzleContext& context, Random& random, const PictureDatabase&) override
    {
        const SentenceStructure& structure = sentenceStructures[m_rows.draw(context.level, random)];
        const std::vector<int> animals = random.indexes(animalCount, structure.layout().animals);
        return {
            .background = imageFile(structure.layout().backgroundName()),
            .pieces = pieces(structure, animals),
            .introduction = {{generalIntroSentence(structure.layout())}},
            .instruction = words(assembleSentence(structure, animals, context.language, random)),
        };
    }

private:
    RowChoice m_rows{levels};
};

} // namespace

std::unique_ptr<Generator> makeGenerator(GameType)
{
    return std::make_unique<HousesGenerator>();
}

} // namespace oskelund::houses
