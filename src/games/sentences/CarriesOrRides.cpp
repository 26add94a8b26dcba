/*
 * Builds a puzzle in which a spoken sentence says that one wooden toy carries or rides another,
 * and the two named toys go to a carrier's and a rider's place. A row number drawn for the level
 * settles everything else: odd rows say "rides", rows 2 and 3 add colours, and the same number
 * picks the clip pattern in gridOf. The first two chosen toys are the sentence's subject and
 * object, an order that chooseToys, generate and carriesOrRidesSentence all rely on; further toys
 * are distractors without a target.
 */
#include "games/sentences/CarriesOrRides.h"

#include "games/Placement.h"
#include "games/RowChoice.h"
#include "games/categories/WoodenToys.h"
#include "games/sentences/SentenceLayouts.h"
#include "language/Grammar.h"
#include "language/Korean.h"
#include "support/Error.h"

namespace oskelund::sentences {
namespace {

using categories::woodenToyAnimals;
using categories::woodenToyColours;

constexpr int toyAnimalCount = woodenToyAnimals.size();
constexpr int toyColourCount = woodenToyColours.size();

// An index into woodenToyColours. Rows 0 and 1 name no colour, so their toys all share this one
// and differ by animal alone.
constexpr int fixedColour = 3;
// Has to stay above level 6, the last one without colours: look-alikes repeat the animals of the
// named toys, and only a colour in the sentence can tell those apart.
constexpr int firstLookAlikeLevel = 12;
constexpr double toyScale = 0.6;
// Small, so that a toy dropped between the two frames counts for neither.
constexpr double targetScale = 0.1;

constexpr LevelRows levels[] = {{6, 0, 1}, {15, 2, 3}};
// Indexed by level - 1. The count falls back to 2 at level 7, just where the rows with colours
// begin.
constexpr std::array toyCountByLevel = {2, 2, 3, 4, 5, 6, 2, 2, 3, 4, 5, 5, 5, 6, 6};

constexpr bool saysRides(int row)
{
    return row % 2 == 1;
}

constexpr bool saysColours(int row)
{
    return row >= 2;
}

// A cell that ends in 0 is a word for the subject, one that ends in 1 a word for the object: "the" is the
// article, "colr" the colour, "pp" the Korean particle, and anything else the form of the name.
std::array<const char*, 4> gridOf(Language language)
{
    using enum Language;
    // clang-format off
    switch (language) {
    case EN: return {"anim0 _carries anme1",
                     "anim0 _rides anme1",
                     "the colr0 anml0 _carries the colr1 anml1",
                     "the colr0 anml0 _rides the colr1 anml1"};
    // The two verbs ask for different forms of the object's name, aniv after "carries" and anip
    // after "rides", so the cells can't be shared between the rows.
    case RU: return {"anim0 _carries aniv1",
                     "anim0 _rides anip1",
                     "colr0 anim0 _carries colr1 aniv1",
                     "colr0 anim0 _rides colr1 anip1"};
    case DE: return {"anim0 _carries aniv1",
                     "anim0 _rides anip1",
                     "the0 colr0 anml0 _carries the1 colr1 anob1",
                     "the0 colr0 anml0 _rides the1 colr1 anob1"};
    case CN: return {"anim0 _carries anme1",
                     "anim0 _rides anme1",
                     "colr0 anim0 _carries colr1 anme1",
                     "colr0 anim0 _rides colr1 anme1"};
    // "ra" and "mishavad" end in neither 0 nor 1, and "_pause05" ends in 5, so all three pass
    // through as fixed clips.
    case FA: return {"anim0 anme1 ra _carries",
                     "anim0 _rides anme1 mishavad",
                     "ansp0 colr0 _pause05 ansp1 colr1 ra _carries",
                     "ansp0 colr0 _rides ansp1 colr1 mishavad"};
    case AR: return {"anim0 _carries0 anme1",
                     "anim0 _rides0 anme1",
                     "anim0 the colr0 _carries0 anme1 the colr1",
                     "anim0 the colr0 _rides0 anme1 the colr1"};
    case KR: return {"anim0 pp0 anme1 pp1 _carries",
                     "anim0 pp0 anme1 pp1 _rides",
                     "colr0 anim0 pp0 colr1 anme1 pp1 _carries",
                     "colr0 anim0 pp0 colr1 anme1 pp1 _rides"};
    // Portuguese rides "on" an animal, and the verb agrees with the rider: "a zebra vai montada no elefante".
    // A bare "monta o elefante" would say something else of two animals.
    case PT:
    case BR: return {"anim0 _carries anme1",
                     "anim0 _rides0 _on1 anml1",
                     "anim0 colr0 _carries anme1 colr1",
                     "anim0 colr0 _rides0 _on1 anml1 colr1"};
    // Spanish carries an animal with "a": "lleva a cuestas al pájaro".
    case ES: return {"anim0 _carries anac1",
                     "anim0 _rides anme1",
                     "anim0 colr0 _carries anac1 colr1",
                     "anim0 colr0 _rides anme1 colr1"};
    default: return {"anim0 _carries anme1",
                     "anim0 _rides anme1",
                     "anim0 colr0 _carries anme1 colr1",
                     "anim0 colr0 _rides anme1 colr1"};
    }
    // clang-format on
}

// Turns a cell, already without its final digit, into a clip name. The toy's own numbers are first
// looked up in woodenToyAnimals and woodenToyColours, because clips use the spoken numbering: a
// toy whose animal is spoken number 12 turns "anim" into "anim_12". Article and colour take their
// ending from the animal and the case.
QString wordFor(const QString& kind, Toy toy, Case wordCase, Language language)
{
    const int animal = woodenToyAnimals[toy.animal];
    if (kind == "the")
        return kind + modifierAnimals(language, false, animal, wordCase, true);
    if (kind == "colr")
        return "colr_" + QString::number(woodenToyColours[toy.colour]) +
               modifierAnimals(language, false, animal, wordCase);
    // The Portuguese "_on1" comes here too and agrees with the object. No case is passed, so these
    // clips vary with the animal only.
    if (kind.startsWith('_')) // a verb that agrees
        return kind + modifierAnimals(language, false, animal);
    if (kind == "pp") {
        const auto particle = wordCase == Case::Nominative ? postpositionForSubject : postpositionForObject;
        return particle(language, WordList::Animals, animal);
    }
    return kind + '_' + QString::number(animal);
}

// The third and fourth toy take the colours of the named ones, the fifth and sixth their animals, so both
// words must be heard.
void makeLookAlikes(std::vector<Toy>& toys)
{
    std::vector<int> unused;
    for (int colour = 0; colour < toyColourCount; ++colour) {
        if (colour != toys[0].colour && colour != toys[1].colour)
            unused.push_back(colour);
    }
    // Say the named toys have colours 4 and 1, which leaves 0, 2, 3 and up unused. Toy 2 gets
    // colour 4 and toy 3 colour 1, each keeping its own animal; toy 4 becomes the first animal in
    // colour 2, toy 5 the second in colour 3. Six toys therefore need at least five colours, or
    // unused is read past its end.
    for (size_t i = 2; i < toys.size(); ++i) {
        const Toy named = toys[i % 2];
        toys[i] = i < 4 ? Toy{toys[i].animal, named.colour} : Toy{named.animal, unused[1 + i % 2]};
    }
}

// The first two are the ones that the sentence names.
std::vector<Toy> chooseToys(int level, int row, Random& random)
{
    // A level outside the table gets two toys, the fewest that the sentence can do with.
    const int count = level >= 1 && level <= std::ssize(toyCountByLevel) ? toyCountByLevel[level - 1] : 2;
    const std::vector<int> colours = random.indexes(toyColourCount, toyColourCount);
    std::vector<Toy> toys;
    // The size is read before the push, so it is the index of the new toy. The remainder keeps it
    // in range should there be more toys than colours.
    for (const int animal : random.indexes(toyAnimalCount, count))
        toys.push_back({animal, saysColours(row) ? colours[toys.size() % toyColourCount] : fixedColour});
    if (level >= firstLookAlikeLevel)
        makeLookAlikes(toys);
    return toys;
}

// Must return at least count places, since generate reads one per toy. The default serves six, the
// highest count in toyCountByLevel.
std::vector<QPointF> startPlaces(size_t count)
{
    switch (count) {
    case 2: return {{1150, 765}, {1700, 765}};
    case 3: return {{1150, 450}, {1700, 450}, {1387, 1100}};
    case 4: return {{1150, 450}, {1700, 450}, {1150, 1100}, {1700, 1100}};
    case 5: return {{1150, 300}, {1700, 300}, {1387, 765}, {1150, 1225}, {1700, 1225}};
    default: return {{1150, 300}, {1700, 300}, {1150, 765}, {1700, 765}, {1150, 1225}, {1700, 1225}};
    }
}

Piece toyPiece(Toy toy, QPointF start, std::optional<QPointF> place, const PictureDatabase& pictures)
{
    // Pictures go by the toy numbering, colour first: colour 3 and animal 5 give "wood_3520".
    const QString file = imageFile(QString("wood_%1%2").arg(toy.colour).arg(toy.animal) + "20");
    const std::optional<QSize> size = pictures.size(PictureTable::Wood, file);
    if (!size)
        throw Error("The picture database does not list " + file);

    Piece piece{.file = file, .home = centredAt(start, *size, toyScale), .scale = toyScale};
    if (place) {
        piece.target = centredAt(*place, *size, toyScale);
        piece.targetScale = targetScale;
    }
    return piece;
}

class CarriesOrRidesGenerator : public Generator {
public:
    Puzzle generate(const PuzzleContext& context, Random& random, const PictureDatabase& pictures) override
    {
        const int row = m_rows.draw(context.level, random);
        const std::vector<Toy> toys = chooseToys(context.level, row, random);
        std::vector<QPointF> starts = startPlaces(toys.size());
        random.shuffle(starts);

        // In the order of the toys, subject first. The subject of "carries" is below and that of
        // "rides" on top, hence the swap on odd rows.
        std::vector<std::optional<QPointF>> places = {carrierPlace, riderPlace};
        if (saysRides(row))
            std::swap(places[0], places[1]);
        // Pads with empty places for the distractors. There are never fewer than two toys, so
        // neither real place is cut off.
        places.resize(toys.size());

        Puzzle puzzle{
            .background = imageFile("carry_background"),
            .instruction = words(carriesOrRidesSentence(row, toys[0], toys[1], context.language)),
        };
        for (int i = 0; i < std::ssize(toys); ++i) {
            puzzle.pieces.push_back(toyPiece(toys[i], starts[i], places[i], pictures));
            puzzle.pieces.back().entryX = queueOnRight(i);
        }
        return puzzle;
    }

private:
    RowChoice m_rows{levels};
};

} // namespace

std::unique_ptr<Generator> makeCarriesOrRidesGenerator()
{
    return std::make_unique<CarriesOrRidesGenerator>();
}

QStringList carriesOrRidesSentence(int row, Toy subject, Toy object, Language language)
{
    const Case objectCase = saysRides(row) ? Case::Rides : Case::Carries;
    // Any row outside 0 to 3 makes at() throw. In German row 3, "the0 colr0 anml0" is filled from
    // the subject in the nominative, "_rides" stays as it is, and "the1 colr1 anob1" is filled
    // from the object in the case for riding.
    QStringList clips = QString(gridOf(language).at(row)).split(' ');
    for (QString& cell : clips) {
        if (cell.endsWith('0'))
            cell = wordFor(cell.chopped(1), subject, Case::Nominative, language);
        else if (cell.endsWith('1'))
            cell = wordFor(cell.chopped(1), object, objectCase, language);
    }
    return clips;
}

} // namespace oskelund::sentences
