/*
 * Turns a grid row into the clips to be spoken and sets out the animals that the sentence names.
 * fillIn walks the cells from left to right and carries the latest animal and the latest subject
 * along, since particles and verbs depend on names already passed. waitingAnimals builds the
 * pieces in the order of n0, n1 and n2, and markAnswers relies on that order to match its flags to
 * them.
 */
#include "games/sentences/SentenceGrid.h"

#include "games/Placement.h"
#include "language/Grammar.h"
#include "language/Korean.h"

#include <algorithm>

namespace oskelund::sentences {
namespace {

// With one place to aim for, anywhere near it will do.
constexpr double answerTargetScale = 4;

// The first form that lists the word wins, so the order of nameForms matters if two of them share
// a word. The word is the raw cell, such as "ppsub", not the clip made from it.
QString namePrefix(const Inflection& inflection, const QString& wordBefore)
{
    for (const Inflection::NameForm& form : inflection.nameForms) {
        if (form.after.contains(wordBefore))
            return form.prefix;
    }
    return inflection.otherNames;
}

QString withParticlesResolved(const QString& cell, int animalBefore, Language language)
{
    if (cell == "ppsub")
        return postpositionForSubject(language, WordList::Animals, animalBefore);
    if (cell == "ppobj")
        return postpositionForObject(language, WordList::Animals, animalBefore);
    if (cell == "_and_between_nouns")
        return andBetweenTwoAnimals(language, animalBefore);
    return cell;
}

// "_m" or "_f"
QString genderOf(int animal, Language language)
{
    return genderSuffix(genderAnimal(language, animal));
}

} // namespace

// Each number in the row needs an entry in animals, or at() throws. With animals 4, 7 and 2 and
// the form "anda_" after "_and", the cells "_and n2" become the single clip "anda_2".
QStringList fillIn(const QString& row, const std::vector<int>& animals, Language language,
                   const Inflection& inflection)
{
    QStringList clips;
    QString cellBefore;
    int animal = 0;
    int subject = 0;
    const QStringList cells = row.split(' ');
    const auto nextAnimal = [&](qsizetype from) {
        const auto name = std::find_if(cells.begin() + from, cells.end(),
                                       [](const QString& each) { return each.startsWith('n'); });
        // With no name ahead, the subject stands in for the agent, so the clip still gets its
        // second suffix.
        return name == cells.end() ? subject : animals.at(name->back().digitValue());
    };
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const QString& cell = cells[i];
        if (cell.startsWith('n')) {
            const QString prefix = namePrefix(inflection, cellBefore);
            // value() gives an empty string when there is no clip yet, where an index of -1 would
            // be out of bounds.
            if (prefix == "anda_" && clips.value(clips.size() - 1) == "_and")
                clips.removeLast(); // the name carries it
            animal = animals.at(cell.back().digitValue());
            // A name with another prefix leaves the subject alone, so a later verb still agrees
            // with the right animal.
            subject = prefix == "anim_" ? animal : subject;
            clips << prefix + QString::number(animal);
        } else if (inflection.agreeWithSubject.contains(cell)) {
            clips << cell + modifierAnimals(language, false, subject);
        } else if (inflection.agreeWithSubjectAndAgent.contains(cell)) {
            clips << cell + genderOf(subject, language) + genderOf(nextAnimal(i + 1), language);
        } else {
            clips << withParticlesResolved(cell, animal, language);
        }
        cellBefore = cell;
    }
    return clips;
}

std::vector<Piece> waitingAnimals(const QString& picturePrefix, QSize size, const std::vector<int>& animals,
                                  const GridLayout& layout, Random& random)
{
    const int count = int(animals.size());
    const auto starts =
        count == 2 ? random.sample(layout.twoStarts, count) : random.sample(layout.threeStarts, count);
    std::vector<Piece> pieces;
    pieces.reserve(count);
    for (int i = 0; i < count; ++i) {
        pieces.push_back({
            .file = imageFile(picturePrefix + QString::number(animals[i])),
            .home = centredAt(starts[i], size),
            .entryX = queueOnRight(i),
        });
    }
    return pieces;
}

void markAnswers(std::vector<Piece>& pieces, const std::array<bool, 3>& animalCorrect, QSize size,
                 const GridLayout& layout)
{
    // The place moves on only after a correct animal, so no gap is left: on the garden-hose layout
    // the flags false, true, true put n1 at x 1450 and n2 at 1600.
    QPointF place = layout.target;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (!animalCorrect[i])
            continue;
        pieces[i].target = standingAt(place, size);
        pieces[i].targetScale = answerTargetScale;
        place.rx() += answerSpacing;
    }
}

} // namespace oskelund::sentences
