/*
 * Makes a puzzle about a race: a sentence tells who overtook whom, and the child picks the car of
 * the winner or loser. One row number ties the parts together, as it selects the answer and
 * question in the table here and the story from catchUpStory. The chosen animals go in the same
 * order to the cars and to the sentence, so that n0 means the same animal in both. inflectionOf
 * then tells fillIn which form each name and verb takes in the language.
 */
#include "games/sentences/CatchUp.h"

#include "games/RowChoice.h"
#include "games/sentences/Grids.h"
#include "games/sentences/SentenceGrid.h"

namespace oskelund::sentences {
namespace {

// The row's index is also that of its story in the grids, so entries can't be moved or inserted
// here alone. The answer must be below animalsInSentence: row 10 says that n0 overtook n1 but came
// in behind n2, so n2 won and the answer is 2.
struct Row {
    int animalsInSentence;
    int answer; // 0 for n0, and so on
    const char* question;
};

// clang-format off
constexpr Row rows[] = {
    /*  0 */ {2, 1, "_who_won"},
    /*  1 */ {2, 0, "_who_won"},
    /*  2 */ {2, 1, "_who_lost"},
    /*  3 */ {2, 0, "_who_lost"},
    /*  4 */ {2, 0, "_who_won"},
    /*  5 */ {2, 1, "_who_won"},
    /*  6 */ {2, 1, "_who_won"},
    /*  7 */ {3, 2, "_who_won"},
    /*  8 */ {3, 0, "_who_won"},
    /*  9 */ {3, 2, "_who_won"},
    /* 10 */ {3, 2, "_who_won"},
    /* 11 */ {3, 1, "_who_won"},
    /* 12 */ {3, 0, "_who_won"},
    /* 13 */ {3, 2, "_who_won"},
    /* 14 */ {3, 1, "_who_won"},
    /* 15 */ {3, 2, "_who_won"},
    /* 16 */ {2, 1, "_who_lost"},
    /* 17 */ {2, 0, "_who_lost"},
    /* 18 */ {2, 0, "_who_lost"},
    /* 19 */ {3, 1, "_who_lost"},
    /* 20 */ {3, 2, "_who_lost"},
    /* 21 */ {3, 0, "_who_lost"},
    /* 22 */ {3, 2, "_who_lost"},
    /* 23 */ {3, 0, "_who_lost"},
    /* 24 */ {3, 1, "_who_lost"},
    /* 25 */ {3, 2, "_who_lost"},
    /* 26 */ {3, 1, "_who_lost"},
};

// No level asks who lost: the only place on the track is the winner's.
constexpr LevelRows levels[] = {
    // up to level, rows from, to
    {1,  0, 0},
    {2,  0, 1},
    {3,  4, 4},
    {4,  5, 5},
    {5,  6, 6},
    {6,  4, 6},
    {7,  8, 8},
    {8,  9, 9},
    {9,  7, 7},
    {10, 7, 9},
    {12, 4, 9},
    {13, 4, 12},
    {20, 4, 15},
};
// clang-format on

Inflection inflectionOf(Language language)
{
    // A name takes the form whose list holds the clip before it. The first name follows the
    // introduction that catchUpSentence puts in front, and a pause starts a new clause, so both
    // lead to the subject form.
    const Inflection::NameForm subject{"anim_", {"_animals_were_playing_catchup", "_pause05"}};
    // The Portuguese "pelo" and Italian "dal" contract with the article, so the name carries them.
    const Inflection::NameForm byTheAnimal{"anby_", {"_was_overtaken_by", "_but_was_overtaken_by"}};
    switch (useLang(language)) {
    case Language::RU:
        // In "n0 _overtook n1" the names become anim_ and aniv_. A name after "_was_overtaken_by"
        // is in no list and falls to anir_.
        return {
            .nameForms = {subject,
                          {"aniv_", {"_overtook", "_but_overtook", "_but_not"}},
                          {"anig_", {"_finished_behind", "_but_finished_behind"}}},
            .otherNames = "anir_",
            .agreeWithSubject = {"_lost", "_won", "_overtook", "_was_overtaken_by", "_finished_behind",
                                 "_but_overtook", "_but_was_overtaken_by", "_but_finished_behind"},
        };
    case Language::DE:
        return {
            .nameForms = {subject,
                          {"aniv_", {"_hat", "_aber_hat", "_but_not"}},
                          {"anvo_", {"_was_by", "_but_was_by"}}},
            .otherNames = "anit_",
        };
    case Language::PT:
        return {
            .nameForms = {subject, byTheAnimal, {"anof_", {"_finished_behind", "_but_finished_behind"}}},
            .agreeWithSubject = byTheAnimal.after,
        };
    case Language::IT: return {.nameForms = {subject, byTheAnimal}, .agreeWithSubject = byTheAnimal.after};
    case Language::AR:
        return {
            .nameForms = {subject},
            .agreeWithSubject = {"_lost", "_won", "_overtook", "_finished_behind", "_but_overtook",
                                 "_but_finished_behind", "_but_not"},
            .agreeWithSubjectAndAgent = {"_was_overtaken_by", "_but_was_overtaken_by"},
        };
    // "fue adelantado por", "fue adelantada por", and in the active the same verb: "adelantó al pato"
    case Language::ES:
        // Borrows only the list of passive clips, which agree with the subject here. The anby_
        // form itself is not used.
        return {
            .nameForms = {subject, {"anac_", {"_overtook", "_but_overtook", "_but_not"}}},
            .agreeWithSubject = byTheAnimal.after,
        };
    default: return {.nameForms = {subject}};
    }
}

class CatchUpGenerator : public Generator {
public:
    Puzzle generate(const PuzzleContext& context, Random& random, const PictureDatabase&) override
    {
        const int row = m_rows.draw(context.level, random);
        const std::vector<int> animals = random.indexes(animalCount, rows[row].animalsInSentence);

        // Indexed like the names in the sentence. The braces set all three to false, and with two
        // animals the third simply stays so.
        std::array<bool, 3> animalCorrect{};
        animalCorrect[rows[row].answer] = true;
        std::vector<Piece> cars = waitingAnimals("cars_a", racingCarSize, animals, catchUpLayout, random);
        markAnswers(cars, animalCorrect, racingCarSize, catchUpLayout);

        return {
            .background = imageFile("background_catchup"),
            .pieces = cars,
            .instruction = words(catchUpSentence(row, animals, context.language)),
        };
    }

private:
    RowChoice m_rows{levels};
};

} // namespace

std::unique_ptr<Generator> makeCatchUpGenerator()
{
    return std::make_unique<CatchUpGenerator>();
}

QStringList catchUpSentence(int row, const std::vector<int>& animals, Language language)
{
    // Row 5 in the common grid gives "_imagine _animals_were_playing_catchup n0 _was_overtaken_by
    // n1 _pause05 _who_won", and fillIn then replaces the names. The row must be from 0 to 26.
    const QString cells = QString("_imagine _animals_were_playing_catchup %1 _pause05 %2")
                              .arg(catchUpStory(row, language), rows[row].question);
    return fillIn(cells, animals, language, inflectionOf(language));
}

} // namespace oskelund::sentences
