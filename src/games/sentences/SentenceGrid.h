#pragma once

#include "games/Puzzle.h"
#include "games/sentences/SentenceLayouts.h"
#include "support/Random.h"

// What the time-order, catch-up and garden-hose games share. Each keeps its sentences in one grid per word
// order, where the same row tells the same story and so has the same answer. A row is clip names with
// blanks between them, and these placeholders:
//   n0 n1 n2            the puzzle's animals
//   ppsub ppobj         the Korean subject and object particles, to suit the animal before
//   _and_between_nouns  the Korean "and", likewise

namespace oskelund::sentences {

// All three draw on the first animals of the list.
constexpr int animalCount = 13;

// How one language inflects the words of one game.
struct Inflection {
    // The prefix that a name takes after one of these words. The name "anda_" says the "_and" before it.
    struct NameForm {
        QString prefix;
        QStringList after;
    };

    std::vector<NameForm> nameForms;
    QString otherNames = "anme_";
    QStringList agreeWithSubject; // these take the gender of the latest "anim_" name
    // These take that gender and then the gender of the next name: an Arabic verb whose agent follows it and
    // whose pronoun stands for the subject, "البطة سبقها الديناصور".
    QStringList agreeWithSubjectAndAgent;
};

QStringList fillIn(const QString& row, const std::vector<int>& animals, Language language,
                   const Inflection& inflection);

// One piece for each animal, none with a target yet, dealt to the layout's start places at random.
std::vector<Piece> waitingAnimals(const QString& picturePrefix, QSize size, const std::vector<int>& animals,
                                  const GridLayout& layout, Random& random);

// Gives the pieces whose flag is set their places side by side on the layout's target.
void markAnswers(std::vector<Piece>& pieces, const std::array<bool, 3>& animalCorrect, QSize size,
                 const GridLayout& layout);

} // namespace oskelund::sentences
