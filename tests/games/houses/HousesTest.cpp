/*
 * Proves by brute force that each spoken sentence about animals in houses allows exactly one
 * arrangement. clausesOf turns the clips back into clauses, roomsAt turns screen positions into
 * houses and storeys, and solve tries every order of the animals against both. The result is
 * compared with the arrangement that the sentence table or the puzzle itself gives. Further tests
 * fix the wording in each language, the agreement of answers between languages and the kinds of
 * house per level.
 */
#include "games/houses/SentenceAssembly.h"
#include "testing/Stories.h"

#include <QRegularExpression>

#include <algorithm>
#include <set>

namespace oskelund::houses {
namespace {

using enum Language;

constexpr int housesGame = 13;

// The values are the numbers in the prep_ clips, since clausesOf stores the number it reads and
// holds switches on it. They cannot be renumbered freely.
enum Relation { InFrontOf = 2, OnTopOf = 10, InTheMiddle = 11, BehindInKorean = 12, Behind = 14, Under = 15 };

// Animals are known by their clip numbers: {0, 15, 5} says that animal 0 is under animal 5.
struct Clause {
    int subject;
    int relation;
    int reference;
};

struct Room {
    int house; // from the front
    int storey;
};

// Covers the forms anim_, anme_, anml_, anit_, anda_ and their like. The clip _and stays out
// because it begins with an underscore.
bool isName(const QString& clip)
{
    return clip.startsWith("an");
}

// Reads what is said of whom. The first name opens a clause; its relation stands before the further names,
// or after them in Korean and Chinese.
std::vector<Clause> clausesOf(const QStringList& clips, Language language)
{
    const bool relationFollows = language == KR || language == CN;
    std::vector<Clause> clauses;
    std::vector<int> subjects;
    std::vector<int> references;
    int relation = 0;
    const auto state = [&] {
        // "In the middle" names no second animal. The subject stands in as its own reference, so
        // that the loops below still add one clause.
        if (relation == InTheMiddle)
            references = {subjects.at(0)};
        for (const int subject : subjects) {
            for (const int reference : references)
                clauses.push_back({subject, relation, reference});
        }
        // Subjects and relation outlive the clause, so more can be said of the same animal:
        // "anim_0 prep_10 anme_5 _and prep_15 anme_4" gives {0, 10, 5} and {0, 15, 4}.
        references.clear();
    };

    for (const QString& clip : clips) {
        if (clip == "_pause") {
            subjects.clear();
            relation = 0;
        } else if (clip.startsWith("_which")) {
            // A relative clause speaks of the animal named last: after "anim_0 prep_15 anit_5",
            // the words "_which_n prep_15 anit_4" add {5, 15, 4}. A clause must already have been
            // stated, or back() has nothing to return.
            subjects = {clauses.back().reference};
        } else if (clip.startsWith("prep_")) {
            relation = test::numberIn(clip);
            // In Korean and Chinese the references have been collected by now, and this states
            // them. Elsewhere the list is still empty and nothing is added, except for "in the
            // middle", which is complete without a reference.
            state();
        } else if (isName(clip) && (subjects.empty() || (clip.startsWith("anda_") && relation == 0))) {
            // An anda_ name joins the subjects only while no relation has been heard. In Chinese
            // "anim_5 anda_4 _both _lives zai__ anim_0 prep_15" has the subjects 5 and 4, but in
            // French "anim_0 _lives prep_10_s_f _both anml_4 anda_5" makes 5 a second reference.
            subjects.push_back(test::numberIn(clip));
        } else if (isName(clip)) {
            references.push_back(test::numberIn(clip));
            if (!relationFollows)
                state();
        }
    }
    return clauses;
}

bool holds(int relation, Room subject, Room reference)
{
    // Above and below mean any distance within one house, and in front and behind mean any
    // distance on one storey. The opposite relations swap the two rooms.
    switch (relation) {
    case OnTopOf: return subject.house == reference.house && subject.storey > reference.storey;
    case Under: return holds(OnTopOf, reference, subject);
    case InFrontOf: return subject.storey == reference.storey && subject.house < reference.house;
    case Behind:
    case BehindInKorean: return holds(InFrontOf, reference, subject);
    // In a single row or a single stack of three, house plus storey is 0, 1 or 2 and the middle
    // room has 1. The reference is ignored.
    default: return subject.house + subject.storey == 1;
    }
}

// Every way to house the animals that fits the clauses, as the animal in each of the rooms.
std::vector<std::vector<int>> solve(const std::vector<Clause>& clauses, std::vector<int> animals,
                                    const std::vector<Room>& rooms)
{
    // Reads the list that is being permuted, so the answer changes with each round. The position
    // of an animal in the list is the index of its room, which needs as many rooms as animals.
    const auto roomOf = [&](int animal) {
        return rooms.at(std::ranges::find(animals, animal) - animals.begin());
    };
    const auto fits = [&](const Clause& c) {
        return holds(c.relation, roomOf(c.subject), roomOf(c.reference));
    };

    std::vector<std::vector<int>> solutions;
    // next_permutation reaches every order only when it starts from the sorted one. Three
    // different animals give six orders, and the do loop also tests the first.
    std::ranges::sort(animals);
    do {
        if (std::ranges::all_of(clauses, fits))
            solutions.push_back(animals);
    } while (std::ranges::next_permutation(animals).found);
    return solutions;
}

// As they look on the screen: a house further right is further back, a room further up is a storey higher.
std::vector<Room> roomsAt(const std::vector<QPointF>& places)
{
    // The set sorts the different x values, and the rank of an x is the house number. Since y
    // grows downwards, the storey is the number of places with the same x and a larger y: (100,
    // 700), (100, 400) and (500, 700) become {0, 0}, {0, 1} and {1, 0}.
    std::set<double> houses;
    for (const QPointF place : places)
        houses.insert(place.x());
    std::vector<Room> rooms;
    for (const QPointF place : places) {
        const auto isBelow = [&](QPointF other) { return other.x() == place.x() && other.y() > place.y(); };
        rooms.push_back({int(std::distance(houses.begin(), houses.find(place.x()))),
                         int(std::ranges::count_if(places, isBelow))});
    }
    return rooms;
}

QStringList sentence(int row, const std::vector<int>& animals, Language language)
{
    // Seeding with the row makes the choice among synonyms repeatable.
    Random random(row);
    return assembleSentence(sentenceStructures[row], animals, language, random);
}

TEST(Houses, EverySentenceHasOneSolutionInEveryLanguage)
{
    for (const Language language : allLanguages) {
        for (int row = 0; row < sentenceCount; ++row) {
            const SentenceStructure& structure = sentenceStructures[row];
            const int count = structure.layout().animals;
            const std::vector<QPointF> places(&structure.layout().places[0],
                                              structure.layout().places.data() + count);
            // Holds the animal for each place, in the same order as places, which is also the form
            // in which solve returns its solutions.
            const std::vector<int> judged(structure.animalPosition.begin(),
                                          structure.animalPosition.begin() + count);

            // Animal i gets number i here, so the numbers heard can be compared directly with
            // those in animalPosition.
            const QStringList clips = sentence(row, {0, 1, 2, 3}, language);
            EXPECT_EQ(solve(clausesOf(clips, language), judged, roomsAt(places)),
                      std::vector<std::vector<int>>{judged})
                << qPrintable(languageCode(language)) << ", row " << row << ": "
                << qPrintable(clips.join(' '));
        }
    }
}

TEST(Houses, TheTargetsAreWhereTheSentencePutsTheAnimals)
{
    test::forEachPuzzle(housesGame, EN, 30, [](const PuzzleContext&, const Puzzle& puzzle) {
        std::vector<int> animals;
        std::vector<QPointF> targets;
        for (const Piece& piece : puzzle.pieces) {
            animals.push_back(test::numberIn(piece.file));
            targets.push_back(piece.target.value());
        }
        const std::vector<Room> rooms = roomsAt(targets);
        const int storeys = std::ranges::max(rooms, {}, &Room::storey).storey + 1;

        EXPECT_EQ(solve(clausesOf(test::spoken(puzzle).split(' '), EN), animals, rooms),
                  std::vector<std::vector<int>>{animals});
        EXPECT_EQ(puzzle.background,
                  QString("images/flex_%1story_%2animals.png").arg(storeys).arg(animals.size()));
    });
}

TEST(Houses, TheAnswerDoesNotDependOnTheLanguage)
{
    test::expectSameAnswersInAllLanguages(housesGame);
}

TEST(Houses, EachLanguageSpeaksInItsOwnGrammar)
{
    const struct {
        Language language;
        int row;
        std::vector<int> animals;
        QString clips; // HOME and PUT stand for any of their synonyms
    } cases[] = {
        {EN, 16, {0, 5, 4}, "PUT anim_0 prep_10 anme_5 _and prep_15 anme_4"},
        {DE, 12, {0, 5, 4}, "anim_0 _lives prep_15 anit_5 _which_n prep_15 anit_4 _lives"},
        {DE,
         40,
         {1, 5, 9, 2},
         "_imagine _pause05 anim_1 _lives prep_10 anit_5 _which_n prep_2 anit_9 _lives HOME"},
        {RU, 12, {0, 5, 4}, "_imagine _pause05 anim_0 _lives prep_15 anit_5 _which_is_f prep_15 anit_4 HOME"},
        {AR,
         40,
         {1, 5, 9, 2},
         "_imagine _pause05 anim_1 _lives_s_f prep_10 anme_5 _which_lives_s_m prep_2 anme_9 HOME"},
        {ES,
         14,
         {0, 4, 5},
         "_move_animals_so_that anim_0 _lives prep_10_s_f anml_4 _pause anim_4 _lives prep_10_s_m anml_5"},
        {BR,
         14,
         {0, 4, 5},
         "_imagine anim_0 _lives prep_10_s_f anml_4 _pause anim_4 _lives prep_10_s_m anml_5 HOME"},
        {FR,
         18,
         {0, 4, 5},
         "_imagine _pause05 anim_0 _lives prep_10_s_f _both anml_4 anda_5 _pause anim_5 _lives prep_15_s_f "
         "anml_4 HOME"},
        {IT, 12, {0, 7, 4}, "PUT anim_0 prep_15_elided anml_7 _which_is prep_15_s_f anml_4"},
        // "au-dessus de l'ours" where the animal is put or is, "au-dessus de chez" where it lives
        {FR, 16, {0, 6, 7}, "PUT anim_0 prep_10_put_elided anml_6 _and prep_15_put_elided anml_7"},
        {FR, 12, {0, 7, 4}, "PUT anim_0 prep_15_put_elided anml_7 _which_is prep_15_put_s_f anml_4"},
        // and "devant chez le", "derrière chez l'" beside them, but "mettez le chien devant le lion"
        {FR,
         26,
         {0, 5, 7},
         "_imagine _pause05 anim_0 _lives prep_2_chez_s_m anml_5 _and prep_14_chez_elided anml_7 HOME"},
        {FR, 35, {0, 9, 7}, "PUT anim_0 prep_14_s_m anml_9 _and prep_2_elided anml_7"},
        {KR,
         37,
         {0, 5, 3},
         "_imagine _pause05 anim_0 post_subject_ka anim_5 _and_between_nouns_qua anim_3 prep_12 _lives "
         "_pause anim_3 post_subject_ka anim_5 prep_2 _lives HOME"},
        {FA,
         12,
         {0, 5, 4},
         "_imagine _pause05 anim_0 prep_15 anme_5 _lives _pause anim_5 prep_15 anme_4 _lives HOME"},
        {CN, 12, {0, 5, 4}, "_put anim_0 dao__ anim_5 prep_15 _pause _put anim_5 dao__ anim_4 prep_15"},
        {CN,
         18,
         {0, 5, 4},
         "_imagine _pause05 anim_5 anda_4 _both _lives zai__ anim_0 prep_15 "
         "_pause anim_4 _lives zai__ anim_5 prep_15 HOME"},
    };
    // Each case is copied because the placeholders are replaced in its text.
    for (auto c : cases) {
        c.clips.replace("PUT", "_(put|place|drag)").replace("HOME", "_(move|show|take|bring)_animals_home");
        const QString clips = sentence(c.row, c.animals, c.language).join(' ');
        // The anchored pattern must match the whole sentence; without it an extra clip at either
        // end would go unnoticed.
        EXPECT_TRUE(clips.contains(QRegularExpression(QRegularExpression::anchoredPattern(c.clips))))
            << qPrintable(clips) << "\nis not\n"
            << qPrintable(c.clips);
    }
}

TEST(Houses, EachLevelBringsItsKindsOfHouse)
{
    const std::pair<int, std::set<QString>> cases[] = {
        {1, {"2"}},
        {2, {"1_2"}},
        {6, {"3"}},
        {7, {"1_3"}},
        {8, {"3", "1_3"}},
        {13, {"2"}},
        {20, {"3", "1_3", "2"}},
    };
    for (const auto& [level, expected] : cases) {
        test::Visit visit(housesGame, level);
        std::set<QString> introduced;
        // Collects what is left of the clip name, such as 1_3. The sets must be equal, so every
        // expected kind has to come up within the hundred puzzles and no other may.
        for (int i = 0; i < 100; ++i)
            introduced.insert(visit.next().introduction.at(0).name.remove("_flex_lang_intro_"));
        EXPECT_EQ(introduced, expected) << "level " << level;
    }
}

} // namespace
} // namespace oskelund::houses
