/*
 * Makes a puzzle in which animals shower each other with a hose and the child picks those that are
 * wet, or those that are dry. The row drawn for the level gives the number of animals, the story,
 * the question and the right answers; several animals can be right at once. The same list of
 * animals goes to the pieces and to the sentence, so the answer flags and the names n0 to n2 share
 * one order.
 */
#include "games/sentences/GardenHose.h"

#include "games/RowChoice.h"
#include "games/sentences/Grids.h"
#include "games/sentences/SentenceGrid.h"

namespace oskelund::sentences {
namespace {

// Rows 13 to 21 retell stories 4 to 12 with the other question, so their flags are the reverse:
// story 6 has {0, 1, 1} for wet in row 6 and {1, 0, 0} for dry in row 15. Flags follow the order
// of the names, and with two animals the third is left false.
struct Row {
    int animalsInSentence;
    int story; // most are told twice, once for each question
    const char* askedFor;
    std::array<bool, 3> animalCorrect;
};

// clang-format off
constexpr Row rows[] = {
    /*  0 */ {2, 0,  "wet", {0, 1}},
    /*  1 */ {2, 1,  "wet", {1, 0}},
    /*  2 */ {2, 2,  "dry", {0, 1}},
    /*  3 */ {2, 3,  "dry", {1, 0}},
    /*  4 */ {2, 4,  "wet", {0, 1}},
    /*  5 */ {2, 5,  "wet", {1, 0}},
    /*  6 */ {3, 6,  "wet", {0, 1, 1}},
    /*  7 */ {3, 7,  "wet", {1, 1, 0}},
    /*  8 */ {3, 8,  "wet", {0, 1, 1}},
    /*  9 */ {3, 9,  "wet", {1, 0, 0}},
    /* 10 */ {3, 10, "wet", {0, 1, 0}},
    /* 11 */ {3, 11, "wet", {1, 1, 0}},
    /* 12 */ {3, 12, "wet", {1, 0, 0}},
    /* 13 */ {2, 4,  "dry", {1, 0}},
    /* 14 */ {2, 5,  "dry", {0, 1}},
    /* 15 */ {3, 6,  "dry", {1, 0, 0}},
    /* 16 */ {3, 7,  "dry", {0, 0, 1}},
    /* 17 */ {3, 8,  "dry", {1, 0, 0}},
    /* 18 */ {3, 9,  "dry", {0, 1, 1}},
    /* 19 */ {3, 10, "dry", {1, 0, 1}},
    /* 20 */ {3, 11, "dry", {0, 0, 1}},
    /* 21 */ {3, 12, "dry", {0, 1, 1}},
};

// Up to level 14 the ranges hold only rows that ask for wet. The background is chosen by level,
// not by row, so a change here must keep in step with firstLevelAskingForDry.
constexpr LevelRows levels[] = {
    // up to level, rows from, to
    {1,  0,  0},
    {2,  0,  1},
    {3,  4,  4},
    {4,  5,  5},
    {6,  4,  5},
    {7,  6,  6},
    {8,  7,  7},
    {9,  8,  8},
    {10, 6,  8},
    {12, 4,  8},
    {14, 4,  12},
    {15, 2,  3},
    {16, 13, 14},
    {17, 13, 17},
    {20, 4,  21},
};
// clang-format on

constexpr int firstLevelAskingForDry = 15;

// Among three animals the question is in the plural even if one answers it, so as not to give that away.
QString question(const Row& row)
{
    const bool plural = row.animalsInSentence > 2;
    // The word becomes the end of a clip name: row 9 gives "_which_animals_are_wet" although only
    // n0 is wet.
    return QString(plural ? "_which_animals_are_" : "_which_one_is_") + row.askedFor;
}

Inflection inflectionOf(Language language)
{
    using enum Language;
    // "_but" is listed because a name right after it starts a new clause as its subject. "_and" is
    // not, as it can join a second object.
    const Inflection::NameForm subject{"anim_",
                                       {"_animals_were_playing_with_a_garden_hose", "_pause05", "_but"}};
    const QStringList adjectives = {"_is_dry", "_is_wet"};
    const QStringList passives = {"_was_showered_by", "_and_was_showered_by"};
    const QStringList actives = {"_showered", "_but_did_not_shower"};
    switch (useLang(language)) {
    case RU:
        return {
            .nameForms = {subject, {"anit_", passives}},
            .otherNames = "aniv_",
            .agreeWithSubject = adjectives + passives + actives,
        };
    case DE: return {.nameForms = {subject, {"anvo_", {"_was_by", "_and_was_by"}}}, .otherNames = "aniv_"};
    // The Portuguese "pelo" and Italian "dal" contract with the article, so the name carries them.
    case PT: return {.nameForms = {subject, {"anby_", passives}}, .agreeWithSubject = adjectives + passives};
    case IT: return {.nameForms = {subject, {"anby_", passives}}, .agreeWithSubject = adjectives + passives};
    case AR:
        return {
            .nameForms = {subject, {"anda_", {"_and"}}},
            .agreeWithSubject = adjectives + actives,
            .agreeWithSubjectAndAgent = passives,
        };
    // "mojó al gato y al perro"
    case ES:
        // "_and" joins the active verbs, so that both animals in a pair of objects get the anac_
        // form.
        return {.nameForms = {subject, {"anac_", actives + QStringList{"_and"}}},
                .agreeWithSubject = adjectives + passives};
    case FR: return {.nameForms = {subject}, .agreeWithSubject = adjectives};
    default: return {.nameForms = {subject}};
    }
}

class GardenHoseGenerator : public Generator {
public:
    Puzzle generate(const PuzzleContext& context, Random& random, const PictureDatabase&) override
    {
        const int row = m_rows.draw(context.level, random);
        const std::vector<int> animals = random.indexes(animalCount, rows[row].animalsInSentence);

        std::vector<Piece> pieces = waitingAnimals("flex_a", animalSize, animals, gardenHoseLayout, random);
        markAnswers(pieces, rows[row].animalCorrect, animalSize, gardenHoseLayout);

        const bool onlyWet = context.level < firstLevelAskingForDry;
        return {
            .background = imageFile(onlyWet ? "bg_gardenhose_wet" : "bg_gardenhose_wet_and_dry"),
            .pieces = pieces,
            .instruction = words(gardenHoseSentence(row, animals, context.language)),
        };
    }

private:
    RowChoice m_rows{levels};
};

} // namespace

std::unique_ptr<Generator> makeGardenHoseGenerator()
{
    return std::make_unique<GardenHoseGenerator>();
}

QStringList gardenHoseSentence(int row, const std::vector<int>& animals, Language language)
{
    // The story has its own number, which is not the row: row 13 tells story 4 and asks
    // "_which_one_is_dry".
    const QString cells = QString("_imagine _animals_were_playing_with_a_garden_hose %1 _pause05 %2")
                              .arg(gardenHoseStory(rows[row].story, language), question(rows[row]));
    return fillIn(cells, animals, language, inflectionOf(language));
}

} // namespace oskelund::sentences
